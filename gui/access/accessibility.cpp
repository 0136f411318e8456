#include "accessibility.h"

#include "accessible_controls.h"
#include "board.h"
#include "text/qt_text.h"

#include <QAccessible>
#include <QLabel>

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

// The Control stays default, since the caller hands over the widget itself and no map lookup takes
// place.
constexpr PictureText titlePicture{{}, "Ritratto", "Il ritratto a fumetto di un uomo sorridente"};

void describePicture(QWidget& picture, const PictureText& text)
{
    picture.setAccessibleName(toQString(text.name));
    picture.setAccessibleDescription(toQString(text.description));
}

void notify(QWidget& widget, QAccessible::Event change)
{
    // updateAccessibility delivers the event before it returns, so the event can live on the
    // stack.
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
    // Qt names a control by the label beside it whose buddy it is: the count is "I TUOI ERRORI".
    if (auto* label = qobject_cast<QLabel*>(&errorCaption)) {
        label->setBuddy(controls.at(Text1));
    }
    for (const PictureText& picture : bracketPictures) {
        describePicture(*controls.at(picture.picture), picture);
    }
}

void describeTitlePicture(QWidget& picture) { describePicture(picture, titlePicture); }

void announceShown(QWidget& notification) { notify(notification, QAccessible::ObjectShow); }

void announceNameChange(QWidget& control) { notify(control, QAccessible::NameChanged); }

void announceValueChange(QWidget& control)
{
    // The value is read back from the control, so its text must be updated before this call. A
    // control without a value interface sends an invalid QVariant.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&control);
    const QVariant value = described != nullptr && described->valueInterface() != nullptr
        ? described->valueInterface()->currentValue()
        : QVariant();
    QAccessibleValueChangeEvent event(&control, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tremolanda
