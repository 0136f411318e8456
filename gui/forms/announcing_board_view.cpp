/*
 * Passes each operation to the Qt board view and, for captions and text, then tells assistive
 * technology what changed. The widget is always changed first, so an announcement finds the new
 * text in place, and an exception from the inner view leaves nothing announced. Colour, value,
 * enabling, visibility and focus are passed on without an announcement here.
 */
#include "announcing_board_view.h"

#include "access/accessibility.h"

#include <QLabel>

#include <algorithm>

namespace tremolanda {

void AnnouncingBoardView::SetCaption(Control control, std::string_view text)
{
    window_.SetCaption(control, text);
    // A Label3 without a buddy announces nothing.
    if (control.kind == ControlKind::Label3) {
        // The label announces itself; the box it names must say that its name changed too.
        if (QWidget* box = qobject_cast<QLabel*>(&window_.widget(control))->buddy()) {
            announceNameChange(*box);
        }
    } else if (std::find(announcedLabels.begin(), announcedLabels.end(), control) != announcedLabels.end()
               && !text.empty()) {
        // An emptied label is not announced, as there would be nothing to read out.
        announceShown(window_.widget(control));
    }
}

void AnnouncingBoardView::SetText(Control control, std::string_view text)
{
    window_.SetText(control, text);
    if (control == Text1) {
        announceValueChange(window_.widget(Text1));
    }
}

void AnnouncingBoardView::SetForeColor(Control control, Colour colour)
{
    window_.SetForeColor(control, colour);
}

void AnnouncingBoardView::SetValue(Control box, std::int16_t value) { window_.SetValue(box, value); }

std::int16_t AnnouncingBoardView::GetValue(Control box) { return window_.GetValue(box); }

void AnnouncingBoardView::SetEnabled(Control control, bool enabled) { window_.SetEnabled(control, enabled); }

void AnnouncingBoardView::SetVisible(Control control, bool visible) { window_.SetVisible(control, visible); }

void AnnouncingBoardView::SetFocus(Control control) { window_.SetFocus(control); }

}  // namespace tremolanda
