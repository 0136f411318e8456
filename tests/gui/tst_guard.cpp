// A failure inside a click handler stops that handler only: one line on stderr, what was
// done stays done, and the window goes on working.
#include "forms/form1.h"
#include "forms/guard.h"
#include "support.h"

#include <QLabel>
#include <QtTest>

#include <stdexcept>

using namespace tremolanda;

namespace {

// A Qt message handler is a plain function with no object behind it, so what it collects has to
// live at file level. init() empties the list before each data row.
QStringList captured;

// Stands in for the previous handler and passes nothing on to it: critical messages other than
// platform noise are kept, and the rest are dropped.
void capture(QtMsgType type, const QMessageLogContext& /*unused*/, const QString& message)
{
    if (type == QtCriticalMsg && !testing::isPlatformNoise(message)) {
        captured << message;
    }
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and data row, even a failing
// one, so the handler is swapped just for that span.
class GuardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void init();
    void cleanup();
    void stopsOneHandler_data();
    void stopsOneHandler();
    void failingCheckLeavesWindowUsable();

private:
    // The handler found by init(), which cleanup() puts back.
    QtMessageHandler previous_ = nullptr;
};

void GuardTest::init()
{
    captured.clear();
    previous_ = qInstallMessageHandler(capture);
}

void GuardTest::cleanup() { qInstallMessageHandler(previous_); }

void GuardTest::stopsOneHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("no failure") << 0 << QStringList{};
    QTest::addRow("standard exception") << 1 << QStringList{"tremolanda: probe stopped: counter overflow"};
    QTest::addRow("exception of another type")
        << 2 << QStringList{"tremolanda: probe stopped: unknown exception"};
    // The thrown text is "first\nsecond"; the break must come out as a space, which keeps the
    // report to one line.
    QTest::addRow("reason over two lines") << 3 << QStringList{"tremolanda: probe stopped: first second"};
}

void GuardTest::stopsOneHandler()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    // Records how far the handler got: 0 not entered, 1 entered, 2 run to its end. A throwing kind
    // must leave 1, so the work before the throw stands and the rest is skipped.
    int reached = 0;
    guarded("probe", [&] {
        reached = 1;
        switch (kind) {
        case 1: throw std::overflow_error("counter overflow");
        // An int does not derive from std::exception, so it has no what() to report.
        case 2: throw 42;
        case 3: throw std::runtime_error("first\nsecond");
        default: break;
        }
        reached = 2;
    });
    QCOMPARE(reached, kind == 0 ? 2 : 1);
    QCOMPARE(captured, lines);
}

// VERIFICA pressed while the program cannot give it the focus: the check handler stops at
// its first operation, after counting the press.
void GuardTest::failingCheckLeavesWindowUsable()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&testing::button(window, "Command1"), Qt::LeftButton);
    auto& message = *qobject_cast<QLabel*>(window.control(Label30));
    const QString instruction = message.text();
    QPushButton& check = testing::button(window, "Command2");

    // A hidden widget cannot take the focus, yet click() still fires on it as long as it is
    // enabled. A simulated mouse click would not do here.
    check.hide();
    check.click();
    QVERIFY2(captured.size() == 1, qPrintable(captured.join(QLatin1String(" | "))));
    QVERIFY2(captured.first().startsWith(QLatin1String("tremolanda: Command2_Click stopped: ")),
             qPrintable(captured.first()));
    QCOMPARE(window.drill().checkCount(), 1);
    QCOMPARE(message.text(), instruction);

    check.show();
    QTest::mouseClick(&check, Qt::LeftButton);
    // Still the one line from the hidden press: the second press ran through without a report.
    QCOMPARE(captured.size(), 1);
    QCOMPARE(window.drill().checkCount(), 2);
    QVERIFY(message.text() != instruction);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(GuardTest)
#include "tst_guard.moc"
