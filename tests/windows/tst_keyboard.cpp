// Tab order, Enter, Space and Esc on the exercise window, by real key presses.
#include "form1.h"
#include "qt_text.h"
#include "support.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace tremolanda;

namespace {

// Focus and key presses need an active window: QApplication::focusWidget() is null while none of
// the program's windows is active. Showing the window does not ensure that, so this also asks for
// activation and waits for it.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// With no focus anywhere the result is an empty string, so a comparison fails with a readable
// value and no null pointer is dereferenced.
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
    // With checks at 0 the loop is skipped and the window stays on the first item, unanswered;
    // with 3 it answers steps 0, 1 and 2.
    for (int i = 0; i < checks; ++i) {
        testing::answerStep(window, steps[static_cast<std::size_t>(i)], false);
    }
}

}  // namespace

// Every test builds its own Form1, so focus, ticks and counters start afresh for each data row.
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
};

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

    QTest::addRow("at load only the two buttons") << false << false << QStringList{"Command1", "Command3"};
    // Tab does not follow the box indices: VERIFICA comes between Check1(0) and Check1(1).
    QTest::addRow("first item: mood boxes and VERIFICA")
        << true << false << QStringList{"Check1(0)", "Command2",  "Check1(1)", "Check1(2)", "Check1(3)",
                                        "Check1(4)", "Check1(5)", "Check1(6)", "Command3"};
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
    if (everythingOpen) {
        // Opens the controls by hand instead of playing the drill, so that one window can show the
        // whole chain of expected::tabOrder.
        for (const Control box : allBoxes) {
            window.control(box)->setEnabled(true);
        }
        window.control(Command2)->show();
    }
    window.findChild<QWidget*>(order.first())->setFocus(Qt::OtherFocusReason);

    // One Tab per control must lead back to the start, so this list ends up one longer than the
    // order. For the two buttons it grows to Command1, Command3, Command1. Each key goes to the
    // widget that has the focus at that moment, because the key before it moved the focus.
    QStringList forward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    // Starts where the forward walk ended, on the first control. Prepending turns the reverse walk
    // into forward order, so both directions compare with the same list.
    QStringList backward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focusName());
    }
    QCOMPARE(backward, order + QStringList{order.first()});
}

void KeyboardTest::keyPress_data()
{
    QTest::addColumn<int>("checksBefore");  // -1: the window as loaded
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Both counts are totals after the key, including what advanceTo() did: Enter on Prosegui
    // starts from 1 advance and 3 checks and must end at 2 and 3.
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
    // Qt reports the keypad's Enter as Key_Enter with KeypadModifier, a different code from
    // Key_Return, so it needs a row of its own.
    QTest::addRow("keypad Enter on a box presses VERIFICA")
        << 0 << "Check1(3)" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 1 << false << false;
    QTest::addRow("Enter on VERIFICA presses VERIFICA")
        << 0 << "Command2" << int(Qt::Key_Return) << none << 1 << 1 << false << false;
    QTest::addRow("Enter on ESCI while VERIFICA is shown presses ESCI")
        << 0 << "Command3" << int(Qt::Key_Return) << none << 1 << 0 << true << false;
    // After three checks this box must still take the focus, but Enter has to leave the check
    // count at 3.
    QTest::addRow("Enter on a box while VERIFICA is hidden does nothing")
        << 3 << "Check1(15)" << int(Qt::Key_Return) << none << 1 << 3 << false << false;
    QTest::addRow("Enter on Prosegui presses it")
        << 3 << "Command1" << int(Qt::Key_Return) << none << 2 << 3 << false << false;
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
    QSignalSpy endings(&window, &Form1::runEnded);
    showActive(window);
    if (checksBefore >= 0) {
        advanceTo(window, checksBefore);
    }
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    // setFocus() has no effect on a disabled control, so this confirms that the row's starting
    // state was reached before the key is sent.
    QCOMPARE(focusName(), focus);

    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checks);
    QCOMPARE(endings.count(), ended ? 1 : 0);
    // Ticks are compared in the box rows alone. There they also show that Enter on a box does not
    // tick it, while Space does.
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
    const int advances = window.drill().advanceCount();

    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(window.isVisible());
    QCOMPARE(endings.count(), 0);
    QCOMPARE(focusName(), focus);
    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), 0);
}

void KeyboardTest::countBoxNeverTakesFocus()
{
    Form1 window;
    showActive(window);
    QWidget* count = window.control(Text1);
    QTest::mouseClick(count->focusProxy() != nullptr ? count->focusProxy() : count, Qt::LeftButton);
    // A QPlainTextEdit receives mouse clicks on its inner viewport, so a click sent to the outer
    // widget would not stand for a user's click on the text area.
    QTest::mouseClick(window.findChild<QWidget*>("Text1")->findChild<QWidget*>("qt_scrollarea_viewport"),
                      Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    // Tab from INIZIA must land on ESCI, which shows that the count box is left out of the tab
    // chain as well as ignoring clicks.
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Command3"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
