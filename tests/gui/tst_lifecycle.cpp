// The run's windows: the title window first, "ENTRA" hands over to the exercise window, and
// "ESCI" or either close box ends the run with every window gone.
#include "forms/form1.h"
#include "forms/form2.h"
#include "program.h"
#include "support.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace tremolanda;

namespace {

Form2* titleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* title = qobject_cast<Form2*>(widget)) {
            return title;
        }
    }
    return nullptr;
}

using Ending = std::function<void(Form2&)>;

void enter(Form2& title) { QTest::mouseClick(&testing::button(title, "Command1"), Qt::LeftButton); }

}  // namespace

Q_DECLARE_METATYPE(Ending)

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void enterHandsOverToTheExercise_data();
    void enterHandsOverToTheExercise();
    void secondEnterQueuedChangesNothing_data();
    void secondEnterQueuedChangesNothing();
    void runEnds_data();
    void runEnds();
};

void LifecycleTest::initTestCase()
{
    testing::filterOffscreenNoise();
    // Only the program's own wiring may end the run here, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
}

void LifecycleTest::enterHandsOverToTheExercise_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("ENTRA clicked") << false;
    QTest::addRow("Enter on the freshly opened title window") << true;
}

void LifecycleTest::enterHandsOverToTheExercise()
{
    QFETCH(bool, byKeyboard);
    Form2 title;
    title.show();
    title.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&title));
    QCOMPARE(QApplication::focusWidget(), &testing::button(title, "Command1"));
    QVERIFY(title.form1() == nullptr);

    if (byKeyboard) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        enter(title);
    }

    Form1* exercise = title.form1();
    QVERIFY(exercise != nullptr);
    QVERIFY(exercise->isVisible());
    QVERIFY(title.isHidden());
    QCOMPARE(exercise->drill().advanceCount(), 0);
    QCOMPARE(exercise->drill().checkCount(), 0);
    QCOMPARE(exercise->drill().errorCount(), 0);
    exercise->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exercise));
    QCOMPARE(QApplication::focusWidget(), &testing::button(*exercise, "Command1"));
}

void LifecycleTest::secondEnterQueuedChangesNothing_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("a double Enter, a second apart") << true;
    QTest::addRow("two presses by a program, as a screen reader's") << false;
}

// Both presses of "ENTRA" are queued before the first hides the title window; in between the
// pupil presses "INIZIA" on the exercise window the first one opened. The second press must
// leave that window, and its drill, as they are.
void LifecycleTest::secondEnterQueuedChangesNothing()
{
    QFETCH(bool, byKeyboard);
    Form2 title;
    title.show();
    title.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&title));
    QPushButton& entra = testing::button(title, "Command1");
    const auto queuePress = [&entra, byKeyboard](quint64 time) {
        if (byKeyboard) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                auto* key = new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                key->setTimestamp(time);
                QCoreApplication::postEvent(&entra, key);  // which owns it from now on
            }
        } else {
            QMetaObject::invokeMethod(&entra, &QAbstractButton::click, Qt::QueuedConnection);
        }
    };
    QPointer<Form1> opened;  // null again should that window be replaced
    queuePress(1000);
    QMetaObject::invokeMethod(
        &title,
        [&] {
            opened = title.form1();
            if (opened != nullptr) {
                testing::button(*opened, "Command1").click();
            }
        },
        Qt::QueuedConnection);
    queuePress(2000);
    QCoreApplication::processEvents();

    QVERIFY2(opened != nullptr, "the exercise window that the first press opened is gone");
    QVERIFY(title.form1() == opened.data());
    QVERIFY(opened->isVisible());
    QVERIFY(title.isHidden());
    QCOMPARE(opened->drill().advanceCount(), 1);
}

void LifecycleTest::runEnds_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addRow("ESCI at once") << Ending([](Form2& title) {
        enter(title);
        QTest::mouseClick(&testing::button(*title.form1(), "Command3"), Qt::LeftButton);
    });
    QTest::addRow("ESCI with a verb half analysed") << Ending([](Form2& title) {
        enter(title);
        Form1& exercise = *title.form1();
        QTest::mouseClick(&testing::button(exercise, "Command1"), Qt::LeftButton);
        QTest::mouseClick(&testing::button(exercise, "Command2"), Qt::LeftButton);
        QTest::mouseClick(&testing::button(exercise, "Command3"), Qt::LeftButton);
    });
    QTest::addRow("exercise window's close box") << Ending([](Form2& title) {
        enter(title);
        title.form1()->close();
    });
    QTest::addRow("title window's close box before entering") << Ending([](Form2& title) { title.close(); });
}

// The program's own run, driven from inside its event loop: it must return, and leave no
// window behind.
void LifecycleTest::runEnds()
{
    QFETCH(Ending, ending);
    bool driven = false;
    QTimer::singleShot(0, [&] {
        Form2* title = titleWindow();
        if (title != nullptr) {
            driven = true;
            ending(*title);
        }
    });
    // Only a run that never ends reaches this; it fails the test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(20000);

    const int code = runProgram();

    QVERIFY(driven);
    QCOMPARE(code, 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
