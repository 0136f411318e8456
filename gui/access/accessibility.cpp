#include "accessibility.h"

#include "accessible_controls.h"
#include "board.h"
#include "text/qt_text.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>
#include <array>
#include <string_view>

namespace tremolanda {
namespace {

struct PictureText {
    Control picture;
    std::string_view name;
    std::string_view description;
};

// What each bracket picture shows, from the content face to the burst.
constexpr std::array<PictureText, 6> bracketPictures{{
    {Image(1), "Faccina contenta", "Una faccina gialla che sorride"},
    {Image(2), "Faccina imbronciata", "La faccina gialla aggrotta le sopracciglia e storce la bocca"},
    {Image(3), "Faccina arrabbiata", "La faccina gialla stringe i denti"},
    {Image(4), "Faccina furiosa", "La faccina diventa rosa, con i capelli dritti e la bocca a zigzag"},
    {Image(5), "Faccina viola di rabbia", "La faccina diventa viola, con i capelli dritti"},
    {Image(6), "Scoppiata: POF !!!", "La faccina è scoppiata: resta un cerchio con la scritta POF !!!"},
}};

// The verb display and the message line: each new text is news, an emptied one is not.
constexpr std::array<Control, 2> announcedLabels{Label2, Label30};

constexpr PictureText titlePicture{{}, "Ritratto", "Il ritratto a fumetto di un uomo sorridente"};

void describePicture(QWidget& picture, const PictureText& text)
{
    picture.setAccessibleName(toQString(text.name));
    picture.setAccessibleDescription(toQString(text.description));
}

void notify(QWidget& widget, QAccessible::Event change)
{
    QAccessibleEvent event(&widget, change);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void installAccessibleInterfaces()
{
    // Qt keeps each factory once, however often it is installed, and owns what it makes.
    QAccessible::installFactory(accessibleControl);
}

void makeExerciseWindowAccessible(const std::map<Control, QWidget*>& controls, QWidget& errorCaption)
{
    // A buddy is what Qt reads the label-for relation from; it changes nothing on screen, as
    // no caption holds a mnemonic.
    for (const BoxRole& role : boxRoles) {
        auto* caption = qobject_cast<QLabel*>(controls.at(Label3(role.captionLabel)));
        caption->setBuddy(controls.at(Check1(role.box)));
    }
    for (const Control news : announcedLabels) {
        LabelAccessible::markAsNotification(*qobject_cast<QLabel*>(controls.at(news)));
    }
    QWidget* count = controls.at(Text1);
    if (auto* label = qobject_cast<QLabel*>(&errorCaption)) {
        label->setBuddy(count);
        count->setAccessibleName(label->text());
    }
    for (const PictureText& picture : bracketPictures) {
        describePicture(*controls.at(picture.picture), picture);
    }
}

void describeTitlePicture(QWidget& picture) { describePicture(picture, titlePicture); }

void AnnouncingBoardView::SetCaption(Control control, std::string_view text)
{
    window_.SetCaption(control, text);
    if (control.kind == ControlKind::Label3) {
        // The label announces itself; the box it names must say that its name changed too.
        if (QWidget* box = qobject_cast<QLabel*>(&window_.widget(control))->buddy()) {
            notify(*box, QAccessible::NameChanged);
        }
    } else if (std::ranges::find(announcedLabels, control) != announcedLabels.end() && !text.empty()) {
        // Screen readers speak a change of the focused control only, and these labels never
        // take the focus; a notification shown anew they speak wherever the focus is.
        notify(window_.widget(control), QAccessible::ObjectShow);
    }
}

void AnnouncingBoardView::SetText(Control control, std::string_view text)
{
    window_.SetText(control, text);
    if (control == Text1) {
        QWidget* count = &window_.widget(Text1);
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(count);
        const QVariant value = described != nullptr && described->valueInterface() != nullptr
            ? described->valueInterface()->currentValue()
            : QVariant();
        QAccessibleValueChangeEvent event(count, value);
        QAccessible::updateAccessibility(&event);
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
