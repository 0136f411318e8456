// What a screen reader learns from the exercise window through Qt's accessibility
// interfaces, and the keyboard alone carrying a whole run.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"
#include "text/qt_text.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace tremolanda;

namespace {

// Gives callers a reference, so a widget with no interface ends in an exception here instead of a
// null check in each test. Qt keeps the interface and hands out the same one for the same widget:
// callers must not delete it, may compare it by address, and may use it only while the widget
// lives.
QAccessibleInterface& accessible(QWidget* widget)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    if (found == nullptr) {
        throw std::logic_error("no accessible interface");
    }
    return *found;
}

QString accessibleName(QWidget* widget) { return accessible(widget).text(QAccessible::Name); }

// The interfaces that stand in the given relation to the widget's.
QList<QAccessibleInterface*> related(QWidget* widget, QAccessible::Relation relation)
{
    // The filtering is left to relations(), which takes the wanted relation as its argument; the
    // kind in each returned pair is therefore not looked at again.
    QList<QAccessibleInterface*> found;
    for (const auto& [other, kind] : accessible(widget).relations(relation)) {
        found << other;
    }
    return found;
}

// What is kept of an event, since the event itself may not outlive the hook's call. The object
// pointer is there to be compared by address, not to be followed later.
struct Seen {
    QObject* object;
    QAccessible::Event type;
    QVariant value;  // the new value, for value changes
};

// Qt's update hook is a plain function, so the events it sees are kept here.
std::vector<Seen>& seen()
{
    // One list for the whole process, filled by record() and read by sawEvent(). It is not emptied
    // by itself: a check that is about one press needs a clear() just before that press, or an
    // older event would satisfy it.
    static std::vector<Seen> events;
    return events;
}

// Installed as the update handler by changesAreAnnounced(). It stores the event and does not pass
// it on to the handler it replaced.
void record(QAccessibleEvent* event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
        // The cast holds only for ValueChanged, the type a value change event carries; for other
        // types the value stays an invalid QVariant.
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    seen().push_back({event->object(), event->type(), value});
}

// True when at least one such event came since the list was last cleared; how many came, and in
// what order, makes no difference.
bool sawEvent(QObject* object, QAccessible::Event type)
{
    for (const Seen& event : seen()) {
        if (event.object == object && event.type == type) {
            return true;
        }
    }
    return false;
}

// Moves the focus with Tab (or Shift+Tab) until it reaches the widget; fails after a full
// round of the window.
bool tabTo(QWidget* target, bool backwards)
{
    // The focus is tested before each key, so a target that already has it costs no key press. The
    // return after the loop tests where the thirtieth key led.
    for (int presses = 0; presses < 30; ++presses) {
        if (QApplication::focusWidget() == target) {
            return true;
        }
        // Asked for again on each pass, because every key may move the focus. It is null when no
        // widget of the application has the focus, and then there is nothing to send a key to.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return false;
        }
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier still set, so both are sent
        // together.
        QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QApplication::focusWidget() == target;
}

// Tests that use QApplication::focusWidget() need this first, since a window that was never shown
// and activated gives no focus widget. It has to return void, because QVERIFY leaves the function
// with a bare return.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// "_data", and runs initTestCase() before them all. The tests build their own windows, so a
// drill's progress does not carry over from one to the next; the list behind seen() is the one
// thing here that outlives a test.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void answerBoxes_data();
    void answerBoxes();
    void tenseNamesFollowTheirCaptions();
    void otherControls_data();
    void otherControls();
    void picturesDescribed_data();
    void picturesDescribed();
    void errorCountIsItsValue();
    void toggleActionCountsAsTick_data();
    void toggleActionCountsAsTick();
    void keyboardAloneCompletesRun();
    void focusedBoxIsMarked_data();
    void focusedBoxIsMarked();
    void changesAreAnnounced();
};

// Ties each box to the label that must name it. The two indexes agree up to 13 and then part: box
// 14 goes with label 15, boxes 15 to 17 with labels 16 to 18, and box 24 with label 19, while
// boxes 26 and 25 take labels 20 and 21 in crossed order. The tense boxes have no name at load, as
// their captions are written during the run.
void AccessibilityTest::answerBoxes_data()
{
    QTest::addColumn<int>("box");
    // A string literal streamed into a row arrives as a QString, so text columns are declared, and
    // fetched, with that type.
    QTest::addColumn<QString>("captionLabel");
    QTest::addColumn<QString>("name");  // at load

    QTest::addRow("mood Indicativo") << 0 << "Label3(0)"
                                     << "Indicativo";
    QTest::addRow("mood Congiuntivo") << 1 << "Label3(1)"
                                      << "Congiuntivo";
    QTest::addRow("mood Condizionale") << 2 << "Label3(2)"
                                       << "Condizionale";
    QTest::addRow("mood Imperativo") << 3 << "Label3(3)"
                                     << "Imperativo";
    QTest::addRow("mood Infinito") << 4 << "Label3(4)"
                                   << "Infinito";
    QTest::addRow("mood Participio") << 5 << "Label3(5)"
                                     << "Participio";
    QTest::addRow("mood Gerundio") << 6 << "Label3(6)"
                                   << "Gerundio";
    QTest::addRow("tense left row 1") << 7 << "Label3(7)"
                                      << "";
    QTest::addRow("tense left row 2") << 8 << "Label3(8)"
                                      << "";
    QTest::addRow("tense left row 3") << 9 << "Label3(9)"
                                      << "";
    QTest::addRow("tense left row 4") << 10 << "Label3(10)"
                                      << "";
    QTest::addRow("tense right row 1") << 11 << "Label3(11)"
                                       << "";
    QTest::addRow("tense right row 2") << 12 << "Label3(12)"
                                       << "";
    QTest::addRow("tense right row 3") << 13 << "Label3(13)"
                                       << "";
    QTest::addRow("tense right row 4, captioned by label 15") << 14 << "Label3(15)"
                                                              << "";
    QTest::addRow("person 1° Sing") << 15 << "Label3(16)"
                                    << "1° Sing";
    QTest::addRow("person 2° Sing") << 16 << "Label3(17)"
                                    << "2° Sing";
    QTest::addRow("person 3° Sing") << 17 << "Label3(18)"
                                    << "3° Sing";
    QTest::addRow("person 1° Plur") << 24 << "Label3(19)"
                                    << "1° Plur";
    QTest::addRow("person 2° Plur is box 26") << 26 << "Label3(20)"
                                              << "2° Plur";
    QTest::addRow("person 3° Plur is box 25") << 25 << "Label3(21)"
                                              << "3° Plur";
}

void AccessibilityTest::answerBoxes()
{
    QFETCH(int, box);
    QFETCH(QString, captionLabel);
    QFETCH(QString, name);

    Form1 window;
    auto& check = testing::box(window, static_cast<std::int16_t>(box));
    auto* caption = window.findChild<QLabel*>(captionLabel);
    QVERIFY(caption != nullptr);
    QAccessibleInterface& described = accessible(&check);

    QCOMPARE(described.role(), QAccessible::CheckBox);
    QCOMPARE(described.text(QAccessible::Name), name);
    // The caption is said once, as the name: nothing more to read after it.
    QCOMPARE(described.text(QAccessible::Description), QString());
    QVERIFY(described.state().checkable);
    // Nothing has been started yet, so the pupil cannot tick. Being disabled stops only user
    // input: the setCheckState() calls below still take effect.
    QVERIFY(described.state().disabled);

    // The link is checked from both ends, box to label and label to box. Comparing with a list of
    // one makes an additional relation fail as surely as a missing one.
    QCOMPARE(related(&check, QAccessible::Label), QList{&accessible(caption)});
    QCOMPARE(related(caption, QAccessible::Labelled), QList{&described});

    // The half-ticked state must not pass for a tick: PartiallyChecked is to give checked false
    // and checkStateMixed true, while the other two give checkStateMixed false.
    const std::pair<Qt::CheckState, bool> values[]{
        {Qt::Checked, true}, {Qt::PartiallyChecked, false}, {Qt::Unchecked, false}};
    for (const auto& [value, ticked] : values) {
        check.setCheckState(value);
        // The state's fields are bit-fields of an integer type; the conversion gives QCOMPARE two
        // operands of type bool.
        QCOMPARE(bool(described.state().checked), ticked);
        QCOMPARE(bool(described.state().checkStateMixed), value == Qt::PartiallyChecked);
    }
}

// Every caption the drill writes renames its box at once, and an emptied caption leaves the
// box without a name.
void AccessibilityTest::tenseNamesFollowTheirCaptions()
{
    Form1 window;
    auto expectNames = [&](std::span<const expected::TenseEntry> entries) {
        // Goes through the boxes rather than the entries, so a tense box that the set leaves out
        // is checked too, and must have no name. With an empty list this demands that every tense
        // box be nameless.
        for (const expected::Box& tense : expected::boxes) {
            if (tense.stage != CheckStage::Tense) {
                continue;
            }
            QString wanted;
            for (const expected::TenseEntry& entry : entries) {
                if (entry.box == tense.box) {
                    wanted = toQString(entry.caption);
                }
            }
            QCOMPARE(accessibleName(window.control(Check1(tense.box))), wanted);
        }
    };

    // Counts the sets compared, so that the test cannot pass by never reaching the comparison
    // below.
    int setsSeen = 0;
    for (const expected::Step& step : expected::steps) {
        // Items are numbered from 1 and stored from 0: a step of item 1 looks at element 0. When
        // the step is the first of its item, the advance press has to come before the answer, and
        // it must leave all tense captions empty.
        if (expected::items.at(static_cast<std::size_t>(step.item - 1)).firstStep == step.number) {
            testing::button(window, "Command1").click();
            expectNames({});
        }
        testing::box(window, step.examinedBox).setChecked(true);
        testing::button(window, "Command2").click();
        // A step without a tense set is not followed by a comparison; the names are looked at
        // again at the next set or the next item.
        if (step.tenseSet != expected::TenseSet::None) {
            expectNames(expected::tenseEntries(step.tenseSet));
            ++setsSeen;
        }
    }
    QCOMPARE(setsSeen, 10);
}

// The names and roles as they stand before any press. Text1 and Label4 share a name because the
// label's text captions the box, whose own content is its value and not its name. Roles travel as
// int and are compared as int in the test.
void AccessibilityTest::otherControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    QTest::addRow("Text1 by its caption") << "Text1" << int(QAccessible::StaticText) << "I TUOI ERRORI";
    QTest::addRow("Label4 by its text") << "Label4" << int(QAccessible::StaticText) << "I TUOI ERRORI";
    QTest::addRow("Label1 by its text") << "Label1" << int(QAccessible::StaticText) << "Analizza :";
    QTest::addRow("Label30, a notification, empty at load")
        << "Label30" << int(QAccessible::Notification) << "";
    QTest::addRow("Label2, a notification, empty at load")
        << "Label2" << int(QAccessible::Notification) << "";
    QTest::addRow("Command1 by its text") << "Command1" << int(QAccessible::Button) << "INIZIA";
    QTest::addRow("Command2 by its text") << "Command2" << int(QAccessible::Button) << "VERIFICA";
    QTest::addRow("Command3 by its text") << "Command3" << int(QAccessible::Button) << "ESCI";
    QTest::addRow("Image1 content") << "Image1" << int(QAccessible::Graphic) << "Faccina contenta";
    QTest::addRow("Image2 cross") << "Image2" << int(QAccessible::Graphic) << "Faccina imbronciata";
    QTest::addRow("Image3 angry") << "Image3" << int(QAccessible::Graphic) << "Faccina arrabbiata";
    QTest::addRow("Image4 furious") << "Image4" << int(QAccessible::Graphic) << "Faccina furiosa";
    QTest::addRow("Image5 purple") << "Image5" << int(QAccessible::Graphic) << "Faccina viola di rabbia";
    QTest::addRow("Image6 burst") << "Image6" << int(QAccessible::Graphic) << "Scoppiata: POF !!!";
}

void AccessibilityTest::otherControls()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    Form1 window;
    // Finds hidden children as well, so the pictures and buttons that do not show at load are
    // checked without playing the drill up to them.
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(int(accessible(widget).role()), role);
    QCOMPARE(accessibleName(widget), name);
    // Here a picture only has to have some description; picturesDescribed() compares the exact
    // words.
    if (role == QAccessible::Graphic) {
        QVERIFY(!accessible(widget).text(QAccessible::Description).isEmpty());
    }
}

// The first column picks the window, because both windows have a control called Image1 and the
// name alone would not tell them apart.
void AccessibilityTest::picturesDescribed_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addRow("Image1 content") << true << "Image1"
                                    << "Faccina contenta"
                                    << "Una faccina gialla che sorride";
    QTest::addRow("Image2 cross") << true << "Image2"
                                  << "Faccina imbronciata"
                                  << "La faccina gialla aggrotta le sopracciglia e storce la bocca";
    QTest::addRow("Image3 angry") << true << "Image3"
                                  << "Faccina arrabbiata"
                                  << "La faccina gialla stringe i denti";
    QTest::addRow("Image4 furious") << true << "Image4"
                                    << "Faccina furiosa"
                                    << "La faccina diventa rosa, con i capelli dritti e la bocca a zigzag";
    QTest::addRow("Image5 purple") << true << "Image5"
                                   << "Faccina viola di rabbia"
                                   << "La faccina diventa viola, con i capelli dritti";
    QTest::addRow("Image6 burst")
        << true << "Image6"
        << "Scoppiata: POF !!!"
        << QString::fromUtf8("La faccina \u00e8 scoppiata: resta un cerchio con la scritta POF !!!");
    QTest::addRow("the title window's portrait") << false << "Image1"
                                                 << "Ritratto"
                                                 << "Il ritratto a fumetto di un uomo sorridente";
}

// What a screen reader says of each picture, word for word.
void AccessibilityTest::picturesDescribed()
{
    QFETCH(bool, exercise);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form2 title;
    Form1 main;
    // The two windows are of different classes, so one side is cast to the common base to give the
    // conditional a single type.
    QWidget& window = exercise ? static_cast<QWidget&>(main) : title;
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(accessibleName(widget), name);
    QCOMPARE(accessible(widget).text(QAccessible::Description), description);
}

// The count is the box's value: none before the first count, then each count written.
void AccessibilityTest::errorCountIsItsValue()
{
    Form1 window;
    QAccessibleInterface& count = accessible(window.control(Text1));
    QVERIFY(count.valueInterface() != nullptr);
    // An invalid value means "no count yet", which is different from a count of 0.
    QVERIFY(!count.valueInterface()->currentValue().isValid());
    // A number to read, not a field to type in.
    QVERIFY(count.state().readOnly);
    // A screen reader walking the window meets the count alone, not its viewport and scroll bars.
    QCOMPARE(count.childCount(), 0);

    // Starts the first item, so that the check presses below are judged and counted.
    testing::button(window, "Command1").click();
    for (int errors = 1; errors <= 3; ++errors) {
        testing::button(window, "Command2").click();  // nothing ticked: wrong
        // The same count is read in three ways, as the value interface's number, as the value text
        // and as the content of the text interface, and they must agree after every press.
        QCOMPARE(count.valueInterface()->currentValue(), QVariant(errors));
        QCOMPARE(count.text(QAccessible::Value), QString::number(errors));
        QCOMPARE(count.textInterface()->text(0, count.textInterface()->characterCount()),
                 QString::number(errors));
    }
    // Read a character at a time, as a screen reader reviews a count of three digits.
    const QString many = QStringLiteral("123");
    // Written straight into the control because a run cannot get there: 38 presses less 11
    // advances leave 27 checks, so at one error a check the count stays at two digits.
    qobject_cast<QPlainTextEdit*>(window.control(Text1))->setPlainText(many);
    // The end offset is exclusive: text(0, 1) is "1", text(1, 2) is "2" and text(2, 3) is "3".
    for (int at = 0; at < many.size(); ++at) {
        QCOMPARE(count.textInterface()->text(at, at + 1), many.mid(at, 1));
    }
}

// A screen reader's toggle action is the pupil's tick: the step judges it right, and a
// second toggle takes the tick back.
void AccessibilityTest::toggleActionCountsAsTick_data()
{
    // One toggle leaves the box ticked, for 0 errors; two leave it unticked, which the check press
    // counts as 1 error.
    QTest::addColumn<int>("toggles");
    QTest::addColumn<int>("errors");
    QTest::addRow("one toggle ticks the right box") << 1 << 0;
    QTest::addRow("a second toggle unticks it") << 2 << 1;
}

void AccessibilityTest::toggleActionCountsAsTick()
{
    QFETCH(int, toggles);
    QFETCH(int, errors);

    Form1 window;
    const expected::Step& first = expected::steps.front();
    QWidget* box = window.control(Check1(first.examinedBox));
    QAccessibleActionInterface* actions = accessible(box).actionInterface();
    QVERIFY(actions != nullptr);
    // A disabled box must not offer the action, and carrying it out all the same must change
    // nothing. A tick that slipped in here would reverse the outcome of the toggles below.
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!testing::box(window, first.examinedBox).isChecked());  // disabled until INIZIA

    testing::button(window, "Command1").click();
    // The same interface, fetched while the box was disabled, has to offer the action now: the
    // list of actions follows the widget's present state.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    for (int i = 0; i < toggles; ++i) {
        actions->doAction(QAccessibleActionInterface::toggleAction());
    }
    testing::button(window, "Command2").click();

    QCOMPARE(window.drill().checkCount(), 1);
    QCOMPARE(window.drill().errorCount(), errors);
    const auto* message = qobject_cast<QLabel*>(window.control(Label30));
    // The message shows which way the step was judged, and the line after it checks that the
    // label's accessible name has followed the new text.
    QCOMPARE(message->text(), toQString(errors == 0 ? first.rightMessage : first.wrongMessage));
    QCOMPARE(accessibleName(window.control(Label30)), message->text());
}

// Tab, Shift+Tab, Space and Enter alone carry a whole run to the grade, and the focus is
// on a control that can take it after every key.
void AccessibilityTest::keyboardAloneCompletesRun()
{
    Form1 window;
    showActive(window);
    // Sends the key to whatever has the focus, so tabTo() must have brought the focus to the right
    // control beforehand.
    auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, key);
        // Read again because the key may have hidden or disabled the control that had the focus.
        // The focus must then have moved to one that can still be used.
        focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr && focus->isVisible() && focus->isEnabled());
    };

    // Turned round after every step, so the walk goes forwards for step 1, backwards for step 2
    // and so on, and both tab directions are tried.
    bool backwards = false;
    for (const expected::Step& step : expected::steps) {
        if (expected::items.at(static_cast<std::size_t>(step.item - 1)).firstStep == step.number) {
            QVERIFY(tabTo(window.control(Command1), backwards));
            press(Qt::Key_Space);
        }
        QVERIFY(tabTo(window.control(Check1(step.examinedBox)), backwards));
        press(Qt::Key_Space);
        // The focus is still on the tick box, which leaves Return to the window's default button;
        // a second Space would take the tick back.
        press(Qt::Key_Return);  // the default button, "VERIFICA"
        // Steps are numbered from 1 through the whole run with one check press each, so the count
        // equals the step's number. A key that checked twice or not at all shows up at once.
        QCOMPARE(window.drill().checkCount(), step.number);
        backwards = !backwards;
    }
    // After the last step one advance press remains, the one that gives the grade, and the
    // button's text has to say so before it is pressed.
    QVERIFY(tabTo(window.control(Command1), false));
    QCOMPARE(qobject_cast<QPushButton*>(window.control(Command1))->text(), QStringLiteral("VOTO"));
    press(Qt::Key_Return);

    // Ten items and the grade make 11 advance presses.
    QCOMPARE(window.drill().advanceCount(), 11);
    QCOMPARE(window.drill().errorCount(), 0);
}

void AccessibilityTest::focusedBoxIsMarked_data()
{
    QTest::addColumn<int>("box");
    QTest::addRow("in the mood frame") << 0;
    QTest::addRow("mood, over the frame") << 3;
    QTest::addRow("tense, over the frame") << 12;
    QTest::addRow("in the person frame") << 26;
}

// The focused box wears a mark that it lacks otherwise, ticked or not.
void AccessibilityTest::focusedBoxIsMarked()
{
    QFETCH(int, box);

    Form1 window;
    showActive(window);
    // A widget has the focus only while its window is the active one, so without this wait
    // hasFocus() below could be false.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& check = testing::box(window, static_cast<std::int16_t>(box));
    // The box is disabled at load and a disabled widget does not take the focus. It is enabled
    // directly, without starting the drill.
    check.setEnabled(true);

    for (const bool ticked : {false, true}) {
        check.setChecked(ticked);
        // Takes the focus away first: on the second pass the box still has it from the first, and
        // the plain picture would show the mark too. The tick is set before both pictures, so the
        // focus is what differs between them. The Tab reason makes it keyboard focus, which some
        // styles require before they draw a mark.
        window.control(Command1)->setFocus(Qt::TabFocusReason);
        const QImage plain = check.grab().toImage();
        check.setFocus(Qt::TabFocusReason);
        QVERIFY(check.hasFocus());
        const QImage focused = check.grab().toImage();
        // The loop reads both pictures at the same coordinates, so they must be equally large.
        QCOMPARE(focused.size(), plain.size());
        int marked = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                marked += focused.pixelColor(x, y) != plain.pixelColor(x, y) ? 1 : 0;
            }
        }
        // At least a dotted line round the box.
        QCOMPARE_GE(marked, plain.width() + plain.height());
    }
}

// Needs the platform's accessibility bridge, which the offscreen platform lacks; the AT-SPI
// run of this suite checks it.
void AccessibilityTest::changesAreAnnounced()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QSKIP("accessibility is never active on the offscreen platform; run under an AT-SPI bus");
    }
    if (QGuiApplication::platformName() == QLatin1String("windows") && !QAccessible::isActive()) {
        QSKIP("on Windows accessibility turns on when a screen reader asks for it, and none runs here");
    }
    // The platform's bridge may become active only some time after the program starts, so this
    // polls for up to ten seconds instead of asking once.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);

    Form1 window;
    showActive(window);
    seen().clear();
    // Installed after the window is up, so the events of its opening are not recorded.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(record);
    // Puts the old handler back on every way out, including a failed check that returns early.
    // Being declared after the window, it runs before the window is destroyed, so the teardown is
    // not recorded either.
    auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    QWidget* message = window.control(Label30);
    QWidget* count = window.control(Text1);

    testing::button(window, "Command1").click();
    QVERIFY(sawEvent(message, QAccessible::NameChanged));
    QVERIFY(sawEvent(message, QAccessible::ObjectShow));  // the instruction, announced
    QVERIFY(sawEvent(window.control(Label2), QAccessible::ObjectShow));  // and the verb

    // Without this the ObjectShow from the instruction would satisfy the check for the verdict.
    seen().clear();
    testing::button(window, "Command2").click();  // nothing ticked: wrong
    QVERIFY(sawEvent(message, QAccessible::ObjectShow));
    // Searched by hand instead of with sawEvent(), because the event's value is needed as well.
    // The check against end() must come before the value is read.
    const auto valueChange = std::find_if(seen().begin(), seen().end(), [count](const Seen& event) {
        return event.object == count && event.type == QAccessible::ValueChanged;
    });
    QVERIFY(valueChange != seen().end());
    QCOMPARE(valueChange->value, QVariant(1));
    QCOMPARE(accessible(count).valueInterface()->currentValue(), QVariant(1));
    // The mistake opened the tense group: each captioned tense box says its name changed.
    for (const Control box : tenseBoxes) {
        // Works in both directions: a box that got a caption must have announced it, and a box
        // left without one must have stayed silent.
        const bool captioned = !accessibleName(window.control(box)).isEmpty();
        QCOMPARE(sawEvent(window.control(box), QAccessible::NameChanged), captioned);
    }

    // The next item empties the message line, which is not worth announcing; its verb is.
    testing::button(window, "Command2").click();
    // With the wrong answer above, this is the third check press and completes the first item, so
    // that Command1 can move on. The list is cleared afterwards, which leaves only the advance
    // press to be judged.
    testing::button(window, "Command2").click();
    seen().clear();
    testing::button(window, "Command1").click();
    QCOMPARE(qobject_cast<QLabel*>(message)->text(), QString());
    QVERIFY(!sawEvent(message, QAccessible::ObjectShow));
    QVERIFY(sawEvent(window.control(Label2), QAccessible::ObjectShow));
}

// Supplies a main() that creates the QApplication the widgets need. The include after it brings in
// the meta-object code for the class, which is needed here because Q_OBJECT stands in a source
// file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
