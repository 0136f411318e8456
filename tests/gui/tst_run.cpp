// A whole run through both windows by real mouse clicks and key presses.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"
#include "text/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tremolanda;

namespace {

// Only for controls that are QLabels: for another type the cast gives null, and the result is
// dereferenced unchecked.
QLabel& label(const Form1& window, Control control)
{
    return *qobject_cast<QLabel*>(window.control(control));
}

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void wholeRun_data();
    void wholeRun();
};

void RunTest::wholeRun_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("enterChecks");  // VERIFICA by Enter on the focused control, else by mouse
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("pictures");

    QTest::addRow("every answer right, by mouse")
        << true << false << toQString(expected::grades[0]) << 0 << QStringList{"Image1"};
    QTest::addRow("every answer right, checked with Enter")
        << true << true << toQString(expected::grades[0]) << 0 << QStringList{"Image1"};
    // A wrong answer here means leaving the examined box unticked at each step; that must add up
    // to 27 errors and bring out all six pictures.
    QTest::addRow("every answer wrong, by mouse")
        << false << false << toQString(expected::lowestGrade) << 27
        << QStringList{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
}

void RunTest::wholeRun()
{
    QFETCH(bool, right);
    QFETCH(bool, enterChecks);
    QFETCH(QString, grade);
    QFETCH(int, errors);
    QFETCH(QStringList, pictures);

    // Each row opens its own title window and reaches the exercise window through it, so no drill
    // carries over from the row before.
    Form2 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::mouseClick(&testing::button(title, "Command1"), Qt::LeftButton);
    Form1* window = title.form1();
    QVERIFY(window != nullptr);
    QVERIFY(!title.isVisible());
    window->activateWindow();
    // Key presses are sent to QApplication::focusWidget(), which is null while no window of the
    // program is active, so the run waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(window));

    QPushButton& advance = testing::button(*window, "Command1");
    QPushButton& check = testing::button(*window, "Command2");
    for (const expected::Step& step : expected::steps) {
        // Items are numbered from 1 and the array from 0: item 1 is items.at(0).
        const expected::Item& item = expected::items.at(static_cast<std::size_t>(step.item - 1));
        // Only an item's first step goes through Command1, which brings up the next verb; its
        // later steps go straight on to the next check.
        if (item.firstStep == step.number) {
            QVERIFY(advance.isVisible());
            QTest::mouseClick(&advance, Qt::LeftButton);
            QCOMPARE(label(*window, Label2).text(), toQString(item.verb));
        }
        QVERIFY(check.isVisible());
        QCheckBox& box = testing::box(*window, step.examinedBox);
        if (right) {
            QVERIFY(box.isEnabled());
            QTest::mouseClick(&box, Qt::LeftButton);
            QVERIFY(box.isChecked());
        }
        if (enterChecks) {
            // The key goes to whichever widget holds the focus, not to Command2, so Enter has to
            // work as a check from there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::mouseClick(&check, Qt::LeftButton);
        }
        // Compared after each press, so that a check lost or counted twice fails at its own step
        // and not only in the final totals.
        QCOMPARE(window->drill().checkCount(), step.number);
        QCOMPARE(label(*window, Label30).text(), toQString(right ? step.rightMessage : step.wrongMessage));
    }

    // The button that brought up each verb now carries another caption, and its click puts the
    // grade in Label30, where the step messages stood.
    QCOMPARE(advance.text(), QStringLiteral("VOTO"));
    QTest::mouseClick(&advance, Qt::LeftButton);
    QCOMPARE(label(*window, Label30).text(), grade);
    QCOMPARE(label(*window, Label30).palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window->drill().errorCount(), errors);
    const auto* count = qobject_cast<QPlainTextEdit*>(window->control(Text1));
    // With no errors the field stays empty and does not show "0"; after the wrong run it reads
    // "27".
    QCOMPARE(count->toPlainText(), errors == 0 ? QString() : QString::number(errors));
    // All six are looked at, so a picture that should have stayed hidden fails the row as well as
    // one that is missing.
    for (std::int16_t n = 1; n <= 6; ++n) {
        const QString name = QStringLiteral("Image%1").arg(n);
        QCOMPARE(window->control(Image(n))->isVisible(), pictures.contains(name));
    }
    QVERIFY(window->isVisible());
}

QTEST_MAIN(RunTest)
#include "tst_run.moc"
