/*
 * Turns a seeded generator into clicks and keys on the exercise window and says beforehand what
 * each must do. One event passes through three calls in a fixed order: next draws it, predict
 * reads the window as it stands, and perform sends it. Predicting after performing would read
 * focus and visibility that the event has already changed. An event with an empty control name is
 * a key, and both predict and perform branch on that. The table of event kinds supplies the odds
 * for next and the key codes for perform.
 */
#include "pupil.h"

#include "expectations.h"
#include "text/qt_text.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <string_view>

namespace tremolanda::stress {
namespace {

struct EventKindRow {
    EventKind kind;
    int weight;  // out of 100: enough presses to get through the run while trying everything
    const char* name;
    Qt::Key key;  // Qt::Key_unknown for clicks
    Qt::KeyboardModifiers modifiers;
};

// The weights add up to 100, the bound of the roll in Pupil::next. With a smaller sum the leftover
// rolls would all become Escape; with a larger one the last rows would lose part of their share.
constexpr std::array<EventKindRow, 10> eventKinds{{
    {EventKind::PressButton, 22, "click on", Qt::Key_unknown, Qt::NoModifier},
    {EventKind::TickBox, 14, "click on", Qt::Key_unknown, Qt::NoModifier},
    {EventKind::TickAnswer, 8, "click on", Qt::Key_unknown, Qt::NoModifier},
    {EventKind::ClickControl, 14, "click on", Qt::Key_unknown, Qt::NoModifier},
    {EventKind::Tab, 10, "Tab", Qt::Key_Tab, Qt::NoModifier},
    {EventKind::BackTab, 4, "Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {EventKind::Space, 12, "Space", Qt::Key_Space, Qt::NoModifier},
    {EventKind::Return, 8, "Enter", Qt::Key_Return, Qt::NoModifier},
    {EventKind::KeypadEnter, 3, "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {EventKind::Escape, 5, "Esc", Qt::Key_Escape, Qt::NoModifier},
}};

// The result of the search is used unchecked, so each EventKind needs its row in the table.
const EventKindRow& row(EventKind kind)
{
    return *std::find_if(eventKinds.begin(), eventKinds.end(),
                         [kind](const EventKindRow& each) { return each.kind == kind; });
}

bool canTakeFocus(const QWidget& widget) { return widget.isVisible() && widget.isEnabled(); }

// Foresees where Tab or Shift+Tab takes the focus: the next name in the tab order, going round at
// the ends, whose control is visible and enabled. A name outside the order, or an order with no
// other control ready, gives back the starting name.
QString nextInKeyboardOrder(const Form1& form, const QString& from, bool forward)
{
    const auto found = std::find(expected::tabOrder.begin(), expected::tabOrder.end(), from.toStdString());
    if (found == expected::tabOrder.end()) {
        return from;
    }
    const auto size = static_cast<std::ptrdiff_t>(expected::tabOrder.size());
    std::ptrdiff_t index = found - expected::tabOrder.begin();
    for (std::ptrdiff_t step = 0; step < size; ++step) {
        // Going back adds size - 1 rather than subtracting 1, so the remainder never turns
        // negative: with 5 names, index 0 goes to (0 + 4) % 5 = 4.
        index = (index + (forward ? 1 : size - 1)) % size;
        const std::string_view name = expected::tabOrder[static_cast<std::size_t>(index)];
        if (canTakeFocus(*named(form, name))) {
            return toQString(name);
        }
    }
    return from;
}

// The point is converted to the form's coordinates, which childAt in predict and the mouse click
// in perform both work in.
Event centreOf(const Form1& form, EventKind kind, const QWidget& target)
{
    return {kind, target.objectName(), target.mapTo(&form, target.rect().center())};
}

}  // namespace

QString describe(const Event& event)
{
    const QString name = QString::fromLatin1(row(event.kind).name);
    if (event.control.isEmpty()) {
        return name;
    }
    return QStringLiteral("%1 %2 at (%3, %4)")
        .arg(name, event.control)
        .arg(event.point.x())
        .arg(event.point.y());
}

Pupil::Pupil(std::uint32_t seed, const Form1& form) : random_(seed), boxes_(boxes())
{
    std::sort(boxes_.begin(), boxes_.end());
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        // Unnamed children are left out because an event with an empty name would be taken for a
        // key.
        if (!child->objectName().isEmpty()) {
            named_.push_back(child);
        }
    }
    // Creation order is the window's business; the seed alone decides what is clicked.
    std::sort(named_.begin(), named_.end(),
              [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
}

// The generator's own output, reduced: the same seed gives the same events with any library.
std::uint32_t Pupil::below(std::uint32_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

Event Pupil::next(const Form1& form)
{
    // Each draw moves the generator on, so adding, dropping or reordering one changes the later
    // events of the seeds.
    int roll = static_cast<int>(below(100));
    EventKind kind = EventKind::Escape;
    for (const EventKindRow& candidate : eventKinds) {
        if (roll < candidate.weight) {
            kind = candidate.kind;
            break;
        }
        // What is left of the roll is measured against the next row. A roll of 40 becomes 18 after
        // the 22 of PressButton and 4 after the 14 of TickBox, which is below 8 and so picks
        // TickAnswer.
        roll -= candidate.weight;
    }
    switch (kind) {
    case EventKind::PressButton:
        // Either button's place, whichever of the two is shown there now.
        return centreOf(form, kind, *form.control(below(2) == 0 ? Command1 : Command2));
    case EventKind::TickBox:
        return centreOf(form, kind, *form.control(boxes_[below(static_cast<std::uint32_t>(boxes_.size()))]));
    case EventKind::TickAnswer: {
        // A pupil who knows the answer ticks (or unticks) the box the next check reads.
        const expected::Step* step = expectedStep(form.drill().checkCount() + 1);
        return centreOf(form, kind, *form.control(Check1(step == nullptr ? 0 : step->examinedBox)));
    }
    case EventKind::ClickControl: {
        const QWidget& target = *named_[below(static_cast<std::uint32_t>(named_.size()))];
        const QPoint corner = target.mapTo(&form, QPoint(0, 0));
        // The offsets run from 0 to width - 1 and height - 1, which keeps the point inside the
        // control; a width or height of 0 would divide by zero in below.
        const QPoint point(corner.x() + static_cast<int>(below(static_cast<std::uint32_t>(target.width()))),
                           corner.y() + static_cast<int>(below(static_cast<std::uint32_t>(target.height()))));
        return {kind, target.objectName(), point};
    }
    default: return {kind, {}, {}};
    }
}

Prediction predict(const Form1& form, const Event& event)
{
    Prediction prediction;
    QWidget* focus = form.focusWidget();
    if (!event.control.isEmpty()) {
        // The click lands on whatever is shown frontmost there; a disabled control takes nothing.
        QWidget* target = form.childAt(event.point);
        // The control found here may differ from the one aimed at, for instance when that one is
        // hidden. A null target means bare window, and nothing is predicted.
        if (target != nullptr && target->isEnabled()) {
            if (auto* button = qobject_cast<QPushButton*>(target)) {
                prediction.pressed = button;
            } else if (auto* tick = qobject_cast<QCheckBox*>(target)) {
                // Only a click aimed at the centre of this very box must toggle it. A random
                // point, or a box that happened to lie under another target, leaves the outcome
                // open.
                const bool onTheBox
                    = event.kind != EventKind::ClickControl && target->objectName() == event.control;
                (onTheBox ? prediction.toggled : prediction.mayToggle) = tick;
            }
        }
        // Clicks leave focusAfter unset, so the caller makes no focus check from the prediction.
        return prediction;
    }
    switch (event.kind) {
    case EventKind::Tab:
    case EventKind::BackTab:
        if (focus != nullptr) {
            prediction.focusAfter
                = nextInKeyboardOrder(form, focus->objectName(), event.kind == EventKind::Tab);
        }
        break;
    case EventKind::Space:
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            prediction.pressed = button;
        } else if (auto* tick = qobject_cast<QCheckBox*>(focus)) {
            prediction.toggled = tick;
        }
        break;
    case EventKind::Return:
    case EventKind::KeypadEnter:
        // A focused button takes Enter; otherwise the default button does, while it is shown.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            prediction.pressed = button;
        } else if (QWidget* check = form.control(Command2); canTakeFocus(*check)) {
            prediction.pressed = qobject_cast<QPushButton*>(check);
        }
        break;
    // Escape predicts nothing at all: no press, no tick, no move of focus.
    default: break;
    }
    return prediction;
}

void perform(Form1& form, const Event& event)
{
    // Events go to the native window, so Qt itself chooses the widget that receives them. The form
    // must have been shown first, or there is no window handle.
    QWindow* window = form.windowHandle();
    if (event.control.isEmpty()) {
        const EventKindRow& key = row(event.kind);
        QTest::keyClick(window, key.key, key.modifiers);
    } else {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, event.point);
    }
}

}  // namespace tremolanda::stress
