// Held keys and double clicks as an X server and a window manager deliver them: the keys
// repeat by the server's own auto-repeat, the clicks come through the pointer. Run under
// with-window-manager.sh under openbox; xdotool plays the pupil's hands.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QApplication>
#include <QLabel>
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

// Past the double-click time of any click before, two clicks 80 ms apart.
bool doubleClick(const QWidget& control)
{
    const QPoint place = control.mapToGlobal(control.rect().center());
    return xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "sleep", "0.6",
                    "click", "--repeat", "2", "--delay", "80", "1"});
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
    void doubleClickPressesOnce_data();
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

// A double click on each of the buttons that take one another's place, and on a box, acts once,
// whether the second click lands on the same control or on the one now in its place; a click
// of its own afterwards acts again.
void DesktopInputTest::doubleClickPressesOnce_data()
{
    QTest::addColumn<int>("checksBefore");  // -1: the window as loaded; 27: every step answered
    QTest::addColumn<QString>("ticked");  // clicked before the double click; none if empty
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("advances");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("message");  // none to look at if empty
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<QString>("clickedAfter");  // none if empty
    QTest::addColumn<int>("checksAfter");

    QTest::addRow("INIZIA, VERIFICA in its place")
        << -1 << ""
        << "Command1" << 1 << 0 << 0 << "" << false << "Command2" << 1;
    QTest::addRow("VERIFICA with Indicativo ticked for siamo andati")
        << 0 << "Check1(0)"
        << "Command2" << 1 << 1 << 0 << "Bravo ! Adesso passa ai tempi....." << true << "Command2" << 2;
    QTest::addRow("Prosegui, VERIFICA in its place")
        << 3 << ""
        << "Command1" << 2 << 3 << 3 << "" << false << "Command2" << 4;
    QTest::addRow("VOTO") << 27 << ""
                          << "Command1" << 11 << 27 << 27 << "" << false << "" << 27;
    QTest::addRow("a box") << 0 << ""
                           << "Check1(0)" << 1 << 0 << 0 << "" << true << "Command2" << 1;
}

void DesktopInputTest::doubleClickPressesOnce()
{
    QFETCH(int, checksBefore);
    QFETCH(QString, ticked);
    QFETCH(QString, control);
    QFETCH(int, advances);
    QFETCH(int, checks);
    QFETCH(int, errors);
    QFETCH(QString, message);
    QFETCH(bool, boxTicked);
    QFETCH(QString, clickedAfter);
    QFETCH(int, checksAfter);

    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (checksBefore == 0) {
        testing::button(window, "Command1").click();
    }
    for (int i = 0; i < checksBefore; ++i) {
        testing::answerStep(window, expected::steps.at(static_cast<std::size_t>(i)), false);
    }
    const auto named = [&window](const QString& name) { return window.findChild<QWidget*>(name); };
    if (!ticked.isEmpty()) {
        QVERIFY(click(*named(ticked)));
    }

    QVERIFY(doubleClick(*named(control)));
    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checks);
    QCOMPARE(window.drill().errorCount(), errors);
    QCOMPARE(testing::box(window, 0).isChecked(), boxTicked);
    if (!message.isEmpty()) {
        QCOMPARE(qobject_cast<QLabel*>(named("Label30"))->text(), message);
    }

    if (!clickedAfter.isEmpty()) {
        QVERIFY(click(*named(clickedAfter)));
    }
    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checksAfter);
}

QTEST_MAIN(DesktopInputTest)
#include "tst_desktop_input.moc"
