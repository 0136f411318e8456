// Tab order, Enter, Space and Esc on the exercise window, by real key presses.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"
#include "text/qt_text.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <array>

using namespace tremolanda;

namespace {

// Waits until the window is active, because until then focusName() has no focus to report. QVERIFY
// expands to a bare return, so the helper returns void, and a failure here ends the helper, not
// the test that called it.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Gives an empty string when nothing has the focus, so a comparison fails with a readable
// difference instead of reading through a null pointer.
QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

// Brings the window to a state by its own buttons: the first item presented, then the
// given number of (wrong) check presses.
void advanceTo(Form1& window, int checks)
{
    testing::button(window, "Command1").click();
    const auto& steps = expected::steps;
    // The number of checks must not exceed the number of steps, as the index is not checked. Zero
    // leaves the first item just presented; 3 answers steps 0, 1 and 2, after which VERIFICA is
    // hidden and Prosegui offered.
    for (int i = 0; i < checks; ++i) {
        testing::answerStep(window, steps[static_cast<std::size_t>(i)], false);
    }
}

// The widget that takes the keyboard: the active window's focus. Where no window manager
// runs, the window just shown is activated, as one would do.
QWidget* keyboardTarget()
{
    if (QApplication::focusWidget() == nullptr) {
        // Each visible window is activated in turn, so with several open the last one activated
        // ends up with the focus.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window)) {
                    // Null makes holdKey() stop and return false, which fails the calling test at
                    // its QVERIFY.
                    return nullptr;
                }
            }
        }
    }
    // Read afresh, since activating a window above may have given the focus to one of its widgets.
    return QApplication::focusWidget();
}

// Holds a key down as X11 delivers it: one press, then release and press pairs at the same
// instant, then the release. Qt marks the pairs as repeats, unless a busy X server hands it
// the press too late to tell. Each event goes to whichever widget has the focus by then, as
// the focus moves with the buttons the presses show and hide.
bool holdKey(Qt::Key key, Qt::KeyboardModifiers modifiers, bool markedAsRepeats)
{
    constexpr int repeats = 20;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    // Static, so that time keeps growing from one hold to the next. The first hold presses at
    // 2000, repeats from 2250 to 3010 and lets go at 3090; the next one presses at 4090, a full
    // second later.
    static quint64 time = 1000;
    const auto send = [&](QEvent::Type type, bool repeated) {
        QWidget* target = keyboardTarget();
        if (target == nullptr) {
            return false;
        }
        // The first press and the last release are sent with repeated false, so they do not count
        // as repeats even in a marked hold.
        QKeyEvent event(type, key, modifiers, text, repeated && markedAsRepeats);
        event.setTimestamp(time);
        // sendEvent() returns once the event has been handled, so any move of the focus has
        // happened before the next target is looked up.
        QApplication::sendEvent(target, &event);
        return true;
    };
    time += 1000;
    bool sent = send(QEvent::KeyPress, false);
    // The first repeat after the desktop's repeat delay, the others at its rate.
    time += 250;
    for (int i = 0; sent && i < repeats; ++i) {
        // Both events of a pair carry the same timestamp, as time moves on only after them. That
        // is the sign of a repeat that remains when markedAsRepeats is false.
        sent = send(QEvent::KeyRelease, true) && send(QEvent::KeyPress, true);
        time += 40;
    }
    time += 40;
    return sent && send(QEvent::KeyRelease, false);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void focusOnIniziaAtFirstShow();
    void tabOrder_data();
    void tabOrder();
    void keyPress_data();
    void keyPress();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void countBoxNeverTakesFocus();
    void shownAgainChangesNothing_data();
    void shownAgainChangesNothing();
    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();
    void heldKeyOnTitleWindowEntersOnly_data();
    void heldKeyOnTitleWindowEntersOnly();
};

// Nothing here sets the focus; the name read is the window's own choice.
void KeyboardTest::focusOnIniziaAtFirstShow()
{
    Form1 window;
    showActive(window);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
}

void KeyboardTest::tabOrder_data()
{
    QTest::addColumn<bool>("presented");
    QTest::addColumn<bool>("everythingOpen");
    QTest::addColumn<QStringList>("order");

    // The boxes are disabled and VERIFICA is hidden at load, so Tab goes back and forth between
    // INIZIA and ESCI.
    QTest::addRow("at load only the two buttons") << false << false << QStringList{"Command1", "Command3"};
    // VERIFICA comes second, right after the first box, so a pupil can tick and check without
    // passing the other boxes.
    QTest::addRow("first item: mood boxes and VERIFICA")
        << true << false << QStringList{"Check1(0)", "Command2",  "Check1(1)", "Check1(2)", "Check1(3)",
                                        "Check1(4)", "Check1(5)", "Check1(6)", "Command3"};
    // The list is built by a lambda called on the spot, which turns the expected names into
    // QStrings.
    QTest::addRow("every control able to take the focus") << false << true << [] {
        QStringList names;
        for (const std::string_view name : expected::tabOrder) {
            names << toQString(name);
        }
        return names;
    }();
}

void KeyboardTest::tabOrder()
{
    QFETCH(bool, presented);
    QFETCH(bool, everythingOpen);
    QFETCH(QStringList, order);

    Form1 window;
    showActive(window);
    if (presented) {
        advanceTo(window, 0);
    }
    // Opens the controls directly instead of through the drill, so that the whole ring can be
    // walked in a single pass.
    if (everythingOpen) {
        for (const Control box : allBoxes) {
            window.control(box)->setEnabled(true);
        }
        window.control(Command2)->show();
    }
    window.findChild<QWidget*>(order.first())->setFocus(Qt::OtherFocusReason);

    QStringList forward{focusName()};
    // As many Tabs as there are controls: one fewer would reach the last, and the extra one must
    // lead back to the first. Two controls give Command1, Command3, Command1.
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The key goes to whatever has the focus at that moment, so the widget is asked for again
        // at each turn.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    QStringList backward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Prepending turns the backward walk round. From A through C and B back to A, the list
        // reads A, B, C, A, the same as the forward one.
        backward.prepend(focusName());
    }
    QCOMPARE(backward, order + QStringList{order.first()});
}

// The counts expected are totals since the window was made, with the presses advanceTo() used to
// get there. Enter on Prosegui, for instance, starts from one advance and three checks and must
// end at two and three.
void KeyboardTest::keyPress_data()
{
    QTest::addColumn<int>("checksBefore");  // -1: the window as loaded
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("advances");
    QTest::addColumn<int>("checks");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("ticked");

    const int none = Qt::NoModifier;
    QTest::addRow("Enter on INIZIA presses INIZIA")
        << -1 << "Command1" << int(Qt::Key_Return) << none << 1 << 0 << false << false;
    QTest::addRow("Space on INIZIA presses INIZIA")
        << -1 << "Command1" << int(Qt::Key_Space) << none << 1 << 0 << false << false;
    QTest::addRow("Enter on ESCI presses ESCI")
        << -1 << "Command3" << int(Qt::Key_Return) << none << 0 << 0 << true << false;
    QTest::addRow("Enter on a box presses VERIFICA")
        << 0 << "Check1(0)" << int(Qt::Key_Return) << none << 1 << 1 << false << false;
    QTest::addRow("keypad Enter on a box presses VERIFICA")
        << 0 << "Check1(3)" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 1 << false << false;
    QTest::addRow("Enter on VERIFICA presses VERIFICA")
        << 0 << "Command2" << int(Qt::Key_Return) << none << 1 << 1 << false << false;
    QTest::addRow("Enter on ESCI while VERIFICA is shown presses ESCI")
        << 0 << "Command3" << int(Qt::Key_Return) << none << 1 << 0 << true << false;
    // After three checks the item is done and VERIFICA is hidden, so Enter has no button to press:
    // the totals stay at 1 and 3.
    QTest::addRow("Enter on a box while VERIFICA is hidden does nothing")
        << 3 << "Check1(15)" << int(Qt::Key_Return) << none << 1 << 3 << false << false;
    QTest::addRow("Enter on Prosegui presses it")
        << 3 << "Command1" << int(Qt::Key_Return) << none << 2 << 3 << false << false;
    // Space acts on the box itself, so the check count stays at 0 where Enter on the same box
    // would raise it to 1.
    QTest::addRow("Space on a box ticks it")
        << 0 << "Check1(0)" << int(Qt::Key_Space) << none << 1 << 0 << false << true;
}

void KeyboardTest::keyPress()
{
    QFETCH(int, checksBefore);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, advances);
    QFETCH(int, checks);
    QFETCH(bool, ended);
    QFETCH(bool, ticked);

    Form1 window;
    // Attached before any key is sent, so that an end of the run at any point of the test is
    // counted.
    QSignalSpy endings(&window, &Form1::runEnded);
    showActive(window);
    if (checksBefore >= 0) {
        advanceTo(window, checksBefore);
    }
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    // A disabled or hidden widget would not take the focus. Checking it here tells a bad starting
    // state from a wrong reaction to the key.
    QCOMPARE(focusName(), focus);

    // The key and its modifiers are kept as plain ints in the table and are cast back here.
    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checks);
    QCOMPARE(endings.count(), ended ? 1 : 0);
    // The ticked column counts only for rows that focus a box; for a button the cast gives null
    // and the column is ignored.
    if (auto* box = qobject_cast<QCheckBox*>(target)) {
        QCOMPARE(box->isChecked(), ticked);
    }
}

void KeyboardTest::escapeDoesNothing_data()
{
    QTest::addColumn<bool>("presented");
    QTest::addColumn<QString>("focus");
    QTest::addRow("on INIZIA at load") << false << "Command1";
    QTest::addRow("on a box with VERIFICA shown") << true << "Check1(2)";
    QTest::addRow("on VERIFICA") << true << "Command2";
}

void KeyboardTest::escapeDoesNothing()
{
    QFETCH(bool, presented);
    QFETCH(QString, focus);

    Form1 window;
    QSignalSpy endings(&window, &Form1::runEnded);
    showActive(window);
    if (presented) {
        advanceTo(window, 0);
    }
    auto* target = window.findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    // Already 1 where the first item was presented and 0 at load, so the count is compared with
    // this value, not with a constant.
    const int advances = window.drill().advanceCount();

    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(window.isVisible());
    QCOMPARE(endings.count(), 0);
    QCOMPARE(focusName(), focus);
    QCOMPARE(window.drill().advanceCount(), advances);
    // Zero in every row, because advanceTo(window, 0) presents the item without checking anything.
    QCOMPARE(window.drill().checkCount(), 0);
}

void KeyboardTest::countBoxNeverTakesFocus()
{
    Form1 window;
    showActive(window);
    QWidget* count = window.control(Text1);
    // Clicks the widget that would take the focus on the control's behalf, if it has one.
    QTest::mouseClick(count->focusProxy() != nullptr ? count->focusProxy() : count, Qt::LeftButton);
    // In a scroll area the mouse events arrive at the viewport, so that is clicked as well: it is
    // the spot a pupil's click would hit.
    QTest::mouseClick(window.findChild<QWidget*>("Text1")->findChild<QWidget*>("qt_scrollarea_viewport"),
                      Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    // With the focus still on INIZIA, a single Tab must reach ESCI, which shows that the count box
    // is passed over by the keyboard too.
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Command3"));
}

// A held key is one press, however long the keyboard repeats it, and the next hold is the
// next press, at once, on whatever has the focus by then.
void KeyboardTest::shownAgainChangesNothing_data()
{
    QTest::addColumn<int>("checks");
    QTest::addRow("first item under way, VERIFICA focused last") << 1;
    // One wrong answer for each step takes the drill to its end.
    QTest::addRow("the last item checked, VOTO offered") << static_cast<int>(expected::steps.size());
}

// Shown while shown, as the way back from a refused state shows it, before the window is active
// again: no control is handed a focus event, so the default button stays the one it was. The
// README's pictures are drawn so too, on a window the drill runs in before it is active.
void KeyboardTest::shownAgainChangesNothing()
{
    QFETCH(int, checks);
    Form1 window;
    // Plain show() and not showActive(), as the case tested is a window that has not been waited
    // for to become active.
    window.show();
    advanceTo(window, checks);
    // One digit for each button, in the order of the names: "010" would mean that Command2 alone
    // is the default.
    const auto defaults = [&window] {
        QString flags;
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            flags += testing::button(window, name).isDefault() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return flags;
    };
    const QString before = defaults();
    struct FocusEvents : QObject {
        int count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            count += event->type() == QEvent::FocusIn ? 1 : 0;
            // False lets the event go on to its widget, so counting does not change how the window
            // behaves.
            return false;
        }
    } focusEvents;
    window.installEventFilter(&focusEvents);
    // A filter on the window does not see events sent to its children, so each child needs it too.
    // All are installed after advanceTo(), which leaves the focus changes of the setup out of the
    // count.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->installEventFilter(&focusEvents);
    }
    window.show();
    QCOMPARE(focusEvents.count, 0);
    QCOMPARE(defaults(), before);
}

void KeyboardTest::heldKeyPressesOnce_data()
{
    QTest::addColumn<bool>("markedAsRepeats");
    QTest::addColumn<int>("checksBefore");  // -1: the window as loaded
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("advances");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("advancesAfterNextHold");
    QTest::addColumn<int>("checksAfterNextHold");

    // The counts are totals, first after one hold and then after a second hold of the same key.
    // The Prosegui row starts at one advance and three checks, gives 2 and 3, and then 2 and 4, as
    // the second hold lands on VERIFICA.
    struct Hold {
        const char* name;
        int checksBefore;
        const char* focus;
        Qt::Key key;
        int advances;
        int checks;
        int advancesAfterNextHold;
        int checksAfterNextHold;
    };
    const std::array holds{
        Hold{"Enter on INIZIA, then on VERIFICA", -1, "Command1", Qt::Key_Return, 1, 0, 1, 1},
        Hold{"keypad Enter on INIZIA, then on VERIFICA", -1, "Command1", Qt::Key_Enter, 1, 0, 1, 1},
        Hold{"Space on INIZIA, then on the box that takes the focus", -1, "Command1", Qt::Key_Space, 1, 0, 1,
             0},
        Hold{"Enter on a box presses VERIFICA once, then again", 0, "Check1(1)", Qt::Key_Return, 1, 1, 1, 2},
        Hold{"keypad Enter on a box presses VERIFICA once, then again", 0, "Check1(1)", Qt::Key_Enter, 1, 1,
             1, 2},
        Hold{"Enter on VERIFICA, then again", 0, "Command2", Qt::Key_Return, 1, 1, 1, 2},
        Hold{"Space on VERIFICA, then again", 0, "Command2", Qt::Key_Space, 1, 1, 1, 2},
        Hold{"Enter on the item's last VERIFICA, then on the box that takes the focus", 2, "Command2",
             Qt::Key_Return, 1, 3, 1, 3},
        Hold{"Enter on Prosegui, then on VERIFICA", 3, "Command1", Qt::Key_Return, 2, 3, 2, 4},
    };
    // Each hold is run with its repeats marked and again with them unmarked, so the nine entries
    // make eighteen rows.
    for (const bool marked : {true, false}) {
        for (const Hold& hold : holds) {
            QTest::addRow("%s%s", hold.name, marked ? "" : " (repeats unmarked)")
                << marked << hold.checksBefore << hold.focus << int(hold.key)
                << int(hold.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier) << hold.advances
                << hold.checks << hold.advancesAfterNextHold << hold.checksAfterNextHold;
        }
    }
}

void KeyboardTest::heldKeyPressesOnce()
{
    QFETCH(bool, markedAsRepeats);
    QFETCH(int, checksBefore);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, advances);
    QFETCH(int, checks);
    QFETCH(int, advancesAfterNextHold);
    QFETCH(int, checksAfterNextHold);

    Form1 window;
    showActive(window);
    if (checksBefore >= 0) {
        advanceTo(window, checksBefore);
    }
    window.findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    const auto qtKey = static_cast<Qt::Key>(key);
    const auto qtModifiers = static_cast<Qt::KeyboardModifiers>(modifiers);

    // One press and twenty repeats go out here, and the counts must move as for a single press,
    // even where that press hides the button that was focused.
    QVERIFY(holdKey(qtKey, qtModifiers, markedAsRepeats));
    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checks);

    // The focus is not set again: the second hold goes to whatever the first one left focused. It
    // must act at once, so a guard against repeats may not outlast the release of the key.
    QVERIFY(holdKey(qtKey, qtModifiers, markedAsRepeats));
    QCOMPARE(window.drill().advanceCount(), advancesAfterNextHold);
    QCOMPARE(window.drill().checkCount(), checksAfterNextHold);
}

void KeyboardTest::heldKeyOnTitleWindowEntersOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("markedAsRepeats");
    QTest::addRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::addRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    // The timestamps alone mark the repeats in this row, as in the unmarked rows of
    // heldKeyPressesOnce_data().
    QTest::addRow("Enter, repeats unmarked") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
}

// Held on "ENTRA", the key opens the exercise and presses nothing there: the pupil has not
// seen the first verb yet.
void KeyboardTest::heldKeyOnTitleWindowEntersOnly()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, markedAsRepeats);

    Form2 title;
    showActive(title);
    QVERIFY(
        holdKey(static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers), markedAsRepeats));

    Form1* exercise = title.form1();
    // Checked before anything is read through it: a null pointer means the key did not open the
    // exercise.
    QVERIFY(exercise != nullptr);
    QVERIFY(exercise->isVisible());
    // The repeats go on after the exercise has opened, and its focus starts on INIZIA. Taking even
    // one of them for a new press would bring this count to 1.
    QCOMPARE(exercise->drill().advanceCount(), 0);
    QCOMPARE(exercise->drill().checkCount(), 0);
}

// Runs the slots under a QApplication, which the windows and focusWidget() depend on.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
