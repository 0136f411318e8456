/*
 * Carries out the drill's operations on real Qt widgets, looked up by control in a map. Each
 * operation goes through widget() or widgetAs(), which throw when the control is missing or of the
 * wrong kind, so a failed lookup changes nothing on screen. In a click handler run by guarded(),
 * such an exception stops the handler and is reported.
 */
#include "qt_board_view.h"

#include "control_name.h"
#include "text/caption_fit.h"
#include "text/qt_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>
#include <stdexcept>

namespace tremolanda {
// The lookup for callers that can do without the control: nullptr where widget() would throw.
QWidget* QtBoardView::find(Control control) const
{
    const auto found = controls_.find(control);
    return found == controls_.end() ? nullptr : found->second;
}

QWidget& QtBoardView::widget(Control control) const
{
    const auto found = controls_.find(control);
    if (found == controls_.end()) {
        throw std::out_of_range("no control " + controlName(control));
    }
    return *found->second;
}

// A missing control has already thrown in widget(), so a null cast here means only that the widget
// is of another class.
template <class Widget> Widget& QtBoardView::widgetAs(Control control) const
{
    auto* typed = qobject_cast<Widget*>(&widget(control));
    if (typed == nullptr) {
        throw std::invalid_argument(controlName(control) + " has no such property");
    }
    return *typed;
}

void QtBoardView::SetCaption(Control control, std::string_view text)
{
    QWidget& target = widget(control);
    const QString caption = toQString(text);
    if (auto* label = qobject_cast<QLabel*>(&target)) {
        label->setText(caption);
    } else {
        widgetAs<QAbstractButton>(control).setText(caption);
    }
    // Fitted again on each change, because the new caption may be wider or narrower than the last.
    fitText(target, caption);
}

void QtBoardView::SetText(Control control, std::string_view text)
{
    auto& box = widgetAs<QPlainTextEdit>(control);
    const QString shown = toQString(text);
    box.setPlainText(shown);
    fitText(box, shown);
}

void QtBoardView::SetForeColor(Control control, Colour colour)
{
    auto& label = widgetAs<QLabel>(control);
    // Works on a copy of the palette, so the label's other colours stay as they are.
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    label.setPalette(colours);
}

void QtBoardView::SetValue(Control box, std::int16_t value)
{
    auto& check = widgetAs<QCheckBox>(box);
    // The value is the index: 0 unchecked, 1 checked, 2 partially checked. Qt numbers the last two
    // the other way round, so a plain cast would swap them. -1 and 3 throw before the array is
    // read.
    constexpr std::array states{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value >= static_cast<std::int16_t>(states.size())) {
        throw std::out_of_range("invalid value " + std::to_string(value) + " for " + controlName(box));
    }
    const Qt::CheckState state = states[static_cast<std::size_t>(value)];
    // Setting the state a box already has would change nothing but repaint it.
    if (check.checkState() != state) {
        check.setCheckState(state);
    }
}

std::int16_t QtBoardView::GetValue(Control box)
{
    switch (widgetAs<QCheckBox>(box).checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

void QtBoardView::SetEnabled(Control control, bool enabled) { widget(control).setEnabled(enabled); }

void QtBoardView::SetVisible(Control control, bool visible) { widget(control).setVisible(visible); }

void QtBoardView::SetFocus(Control control)
{
    QWidget& target = widget(control);
    // isHidden() rather than !isVisible(): a control not hidden itself passes even before its
    // window is shown.
    if (target.isHidden() || !target.isEnabled()) {
        throw std::logic_error("cannot move the focus to " + controlName(control)
                               + ", which is hidden or disabled");
    }
    target.setFocus(Qt::OtherFocusReason);
}

}  // namespace tremolanda
