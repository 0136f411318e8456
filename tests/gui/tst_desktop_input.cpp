// Held keys and double clicks as an X server and a window manager deliver them: the keys
// repeat by the server's own auto-repeat, the clicks come through the pointer. Run under
// with-window-manager.sh under openbox; xdotool plays the pupil's hands.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

using namespace tremolanda;

namespace {

// Runs xdotool with the given commands, letting the windows handle what it sends meanwhile.
bool xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted()) {
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (tool.state() != QProcess::NotRunning && waited.elapsed() < 10000) {
        QTest::qWait(20);
    }
    // Whatever the last repeats set off has been handled before anyone looks.
    QTest::qWait(300);
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Holds a key for a second: some twenty repeats at the server's rate.
bool holdKey(const QString& key) { return xdotool({"keydown", key, "sleep", "1", "keyup", key}); }

bool doubleClick(const QWidget& control)
{
    const QPoint place = control.mapToGlobal(control.rect().center());
    return xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "--repeat",
                    "2", "--delay", "80", "1"});
}

bool click(const QWidget& control)
{
    const QPoint place = control.mapToGlobal(control.rect().center());
    return xdotool(
        {"mousemove", QString::number(place.x()), QString::number(place.y()), "sleep", "0.6", "click", "1"});
}

}  // namespace

class DesktopInputTest : public QObject {
    Q_OBJECT

private slots:
    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();
    void doubleClickPressesOnce();
};

void DesktopInputTest::heldKeyPressesOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addRow("Enter") << "Return";
    QTest::addRow("keypad Enter") << "KP_Enter";
    QTest::addRow("Space") << "space";
}

// Held on "ENTRA", on "INIZIA" and on "VERIFICA" in turn: each hold is one press.
void DesktopInputTest::heldKeyPressesOnce()
{
    QFETCH(QString, key);
    Form2 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowActive(&title));

    QVERIFY(holdKey(key));
    Form1* exercise = title.form1();
    QVERIFY(exercise != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(exercise));
    QCOMPARE(exercise->drill().advanceCount(), 0);
    QCOMPARE(exercise->drill().checkCount(), 0);

    QVERIFY(holdKey(key));
    QCOMPARE(exercise->drill().advanceCount(), 1);
    QCOMPARE(exercise->drill().checkCount(), 0);

    exercise->control(Command2)->setFocus(Qt::TabFocusReason);
    QVERIFY(holdKey(key));
    QCOMPARE(exercise->drill().advanceCount(), 1);
    QCOMPARE(exercise->drill().checkCount(), 1);
}

// A double click on "INIZIA" presses it, not "VERIFICA" that takes its place; a click of
// its own then presses "VERIFICA".
void DesktopInputTest::doubleClickPressesOnce()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* advance = window.control(Command1);

    QVERIFY(doubleClick(*advance));
    QCOMPARE(window.drill().advanceCount(), 1);
    QCOMPARE(window.drill().checkCount(), 0);

    QVERIFY(click(*window.control(Command2)));
    QCOMPARE(window.drill().advanceCount(), 1);
    QCOMPARE(window.drill().checkCount(), 1);
}

QTEST_MAIN(DesktopInputTest)
#include "tst_desktop_input.moc"
