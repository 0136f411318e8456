/*
 * Stands in for the window: operations are appended to a call list and their effects kept in maps,
 * so a test can compare the exact sequence or ask for a control's present state. The free
 * functions build the Call values both for expected lists and for the board's own, which keeps the
 * two sides comparable. Every operation goes through record(), which can be set to throw after a
 * number of calls. Maps are written only after record() returns, so a failed call changes neither
 * list nor state.
 */
#include "recording_board.h"

#include "control_name.h"

#include <ostream>
#include <utility>

namespace tremolanda::tests {
namespace {

std::string_view operationName(Operation operation)
{
    switch (operation) {
    case Operation::SetCaption: return "SetCaption";
    case Operation::SetText: return "SetText";
    case Operation::SetForeColor: return "SetForeColor";
    case Operation::SetValue: return "SetValue";
    case Operation::GetValue: return "GetValue";
    case Operation::SetEnabled: return "SetEnabled";
    case Operation::SetVisible: return "SetVisible";
    case Operation::SetFocus: return "SetFocus";
    }
    // Reached only for a value outside the enumerators; without a default case the compiler can
    // warn when a new one is not handled.
    return "?";
}

// Uses find() because operator[] would insert a missing control and can't be called on a const
// map.
template <typename Value>
Value valueOr(const std::map<Control, Value>& values, Control control, Value fallback)
{
    const auto found = values.find(control);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

void PrintTo(const Call& call, std::ostream* out)
{
    *out << operationName(call.operation) << '(' << controlName(call.control);
    // A call without an argument holds monostate, matches none of these branches and prints just
    // its name and control.
    if (const auto* text = std::get_if<std::string>(&call.argument)) {
        *out << ", \"" << *text << '"';
    } else if (const auto* colour = std::get_if<Colour>(&call.argument)) {
        *out << ", (" << int{colour->red} << ", " << int{colour->green} << ", " << int{colour->blue} << ')';
    } else if (const auto* value = std::get_if<std::int16_t>(&call.argument)) {
        *out << ", " << *value;
    } else if (const auto* flag = std::get_if<bool>(&call.argument)) {
        *out << ", " << (*flag ? "true" : "false");
    }
    *out << ')';
}

Call setCaption(Control control, std::string_view text)
{
    return {Operation::SetCaption, control, std::string(text)};
}
Call setText(Control control, std::string_view text)
{
    return {Operation::SetText, control, std::string(text)};
}
Call setForeColor(Control control, Colour colour) { return {Operation::SetForeColor, control, colour}; }
Call setValue(Control box, std::int16_t value) { return {Operation::SetValue, box, value}; }
// The argument is what the board answered, so a read matches an expected one only if the box value
// agrees too.
Call getValue(Control box, std::int16_t answered) { return {Operation::GetValue, box, answered}; }
Call setEnabled(Control control, bool enabled) { return {Operation::SetEnabled, control, enabled}; }
Call setVisible(Control control, bool visible) { return {Operation::SetVisible, control, visible}; }
Call setFocus(Control control) { return {Operation::SetFocus, control, std::monostate{}}; }

// Controls missing from visible_ count as hidden, which makes Command1 the one visible control at
// the start.
RecordingBoard::RecordingBoard() { visible_[Command1] = true; }

void RecordingBoard::record(Call call)
{
    // The counter holds the number of calls still allowed. With 2, two calls are recorded and the
    // third throws; the counter is cleared before the throw, so the fourth is recorded again. An
    // empty counter means no failure is due.
    if (callsBeforeFailure_) {
        if (*callsBeforeFailure_ == 0) {
            callsBeforeFailure_.reset();
            throw BoardFailure("window operation failed");
        }
        --*callsBeforeFailure_;
    }
    calls_.push_back(std::move(call));
}

void RecordingBoard::SetCaption(Control control, std::string_view text)
{
    record(setCaption(control, text));
    texts_[control] = text;
}

void RecordingBoard::SetText(Control control, std::string_view text)
{
    record(setText(control, text));
    // Captions and texts share one map, so text() returns whichever was written last for the
    // control.
    texts_[control] = text;
}

void RecordingBoard::SetForeColor(Control control, Colour colour)
{
    record(setForeColor(control, colour));
    colours_[control] = colour;
}

void RecordingBoard::SetValue(Control box, std::int16_t value)
{
    record(setValue(box, value));
    values_[box] = value;
}

std::int16_t RecordingBoard::GetValue(Control box)
{
    // The value is read first because it is part of the call to be recorded.
    const std::int16_t answer = value(box);
    record(getValue(box, answer));
    return answer;
}

void RecordingBoard::SetEnabled(Control control, bool enabled)
{
    record(setEnabled(control, enabled));
    enabled_[control] = enabled;
}

void RecordingBoard::SetVisible(Control control, bool visible)
{
    record(setVisible(control, visible));
    visible_[control] = visible;
}

// No focus state is kept, so a test can see focus only through the call list.
void RecordingBoard::SetFocus(Control control) { record(setFocus(control)); }

// A box that was never written reads as 0, unticked.
std::int16_t RecordingBoard::value(Control box) const { return valueOr<std::int16_t>(values_, box, 0); }
bool RecordingBoard::enabled(Control control) const
{
    // Only the two buttons start enabled.
    const bool atOpen = control == Command1 || control == Command2;
    return valueOr(enabled_, control, atOpen);
}
bool RecordingBoard::visible(Control control) const { return valueOr(visible_, control, false); }
std::string RecordingBoard::text(Control control) const { return valueOr<std::string>(texts_, control, ""); }
// Empty until a colour has been set, so an untouched control can be told from one set to any
// colour.
std::optional<Colour> RecordingBoard::foreColour(Control control) const
{
    const auto found = colours_.find(control);
    return found == colours_.end() ? std::nullopt : std::optional<Colour>(found->second);
}

}  // namespace tremolanda::tests
