#pragma once

#include "board_view.h"
#include "control.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tremolanda::tests {

enum class Operation : std::uint8_t {
    SetCaption,
    SetText,
    SetForeColor,
    SetValue,
    GetValue,
    SetEnabled,
    SetVisible,
    SetFocus,
};

// One window operation as the logic made it; GetValue carries the value it was answered.
struct Call {
    using Argument = std::variant<std::monostate, std::string, Colour, std::int16_t, bool>;

    Operation operation;
    Control control;
    Argument argument;

    friend bool operator==(const Call&, const Call&) = default;
};

void PrintTo(const Call& call, std::ostream* out);

// The value each kind of call is compared by, so expected sequences read like the calls.
Call setCaption(Control control, std::string_view text);
Call setText(Control control, std::string_view text);
Call setForeColor(Control control, Colour colour);
Call setValue(Control box, std::int16_t value);
Call getValue(Control box, std::int16_t answered);
Call setEnabled(Control control, bool enabled);
Call setVisible(Control control, bool visible);
Call setFocus(Control control);

struct BoardFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A BoardView that records every call and keeps what it was told, starting from the window's
// state at open: every box unticked and disabled, captions and texts empty, pictures hidden,
// Command1 visible, Command2 hidden.
class RecordingBoard final : public BoardView {
public:
    RecordingBoard();

    void SetCaption(Control control, std::string_view text) override;
    void SetText(Control control, std::string_view text) override;
    void SetForeColor(Control control, Colour colour) override;
    void SetValue(Control box, std::int16_t value) override;
    std::int16_t GetValue(Control box) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;

    // The pupil's hand: sets a box's value without a recorded call.
    void preset(Control box, std::int16_t value) { values_[box] = value; }
    // The k-th call from now (1 for the next) throws BoardFailure and changes nothing.
    void failAtCall(int k) { callsBeforeFailure_ = k - 1; }

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    void forget() { calls_.clear(); }

    [[nodiscard]] std::int16_t value(Control box) const;
    [[nodiscard]] bool enabled(Control control) const;
    [[nodiscard]] bool visible(Control control) const;
    [[nodiscard]] std::string text(Control control) const;  // caption or text, "" if never written
    [[nodiscard]] std::optional<Colour> foreColour(Control control) const;

private:
    void record(Call call);

    std::vector<Call> calls_;
    std::optional<int> callsBeforeFailure_;
    std::map<Control, std::int16_t> values_;
    std::map<Control, bool> enabled_;
    std::map<Control, bool> visible_;
    std::map<Control, std::string> texts_;
    std::map<Control, Colour> colours_;
};

}  // namespace tremolanda::tests
