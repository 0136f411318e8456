// What lies on top where controls overlap, read back from the real windows.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QtTest>

using namespace tremolanda;

namespace {

// The named control in front at a point given in twips on the window; "window" for none.
QString controlAt(QWidget& window, int leftTwips, int topTwips)
{
    // Fifteen twips make one pixel and the division drops the remainder: 9100, 3400 becomes pixel
    // 606, 226. childAt() passes over hidden children and returns the innermost widget at the
    // point, or null where there is none.
    QWidget* found = window.childAt(leftTwips / 15, topTwips / 15);
    // The innermost widget can be an internal part of a control, such as the viewport of a text
    // edit, which Qt names with a "qt_" prefix. Climbing to the first parent with a name of its
    // own gives the control itself, and the climb stops at the window.
    while (found != nullptr && found != &window
           && (found->objectName().isEmpty() || found->objectName().startsWith(QLatin1String("qt_")))) {
        found = found->parentWidget();
    }
    return found == nullptr || found == &window ? QStringLiteral("window") : found->objectName();
}

}  // namespace

class StackingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void inFront_data();
    void inFront();
};

void StackingTest::inFront_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("expected");

    const QStringList allPictures{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
    // An empty list shows nothing beyond what the window shows when it opens.
    QTest::addRow("INIZIA alone at the shared button place")
        << true << QStringList{} << 1387 << 6787 << "Command1";
    QTest::addRow("VERIFICA in front of INIZIA")
        << true << QStringList{"Command2"} << 1387 << 6787 << "Command2";
    QTest::addRow("picture place empty before the first error")
        << true << QStringList{} << 9100 << 3400 << "window";
    QTest::addRow("first picture alone") << true << QStringList{"Image1"} << 9100 << 3400 << "Image1";
    QTest::addRow("Image3 in front of Image2")
        << true << QStringList{"Image2", "Image3"} << 9100 << 3400 << "Image3";
    // The point is pixel 656, 226, fifty to the right of the row above, where Image3 no longer
    // covers Image2.
    QTest::addRow("Image2 strip at Image3's right")
        << true << QStringList{"Image2", "Image3"} << 9847 << 3400 << "Image2";
    // Here the point moves down instead, from pixel row 226 to 272, past Image3's lower edge.
    QTest::addRow("Image2 strip at Image3's bottom")
        << true << QStringList{"Image2", "Image3"} << 9100 << 4087 << "Image2";
    QTest::addRow("Image6 frontmost of all six") << true << allPictures << 9100 << 3400 << "Image6";
    QTest::addRow("Image5 strip at Image6's right") << true << allPictures << 9915 << 3400 << "Image5";
    // 8525 twips is pixel column 568; one column further right would already be outside what this
    // row is about.
    QTest::addRow("Text1 over the pictures' leftmost pixel")
        << true << allPictures << 8525 << 3400 << "Text1";
    QTest::addRow("Frame2 over Frame1's lowest strip") << true << QStringList{} << 5000 << 1020 << "Frame2";
    QTest::addRow("Frame1 above the overlap") << true << QStringList{} << 2000 << 900 << "Frame1";
    QTest::addRow("mood box over Frame2") << true << QStringList{} << 5527 << 1687 << "Check1(3)";
    QTest::addRow("tense box over Frame3") << true << QStringList{} << 5047 << 3127 << "Check1(12)";
    QTest::addRow("person box in Frame4") << true << QStringList{} << 7447 << 5647 << "Check1(26)";
    QTest::addRow("right tense caption inside Frame3")
        << true << QStringList{} << 7000 << 2460 << "Label3(11)";
    // The same height as the row above but at pixel column 486 instead of 466: the caption no
    // longer answers there, and neither does the frame.
    QTest::addRow("right tense caption cut at Frame3's edge")
        << true << QStringList{} << 7290 << 2460 << "window";
    QTest::addRow("MODO in front of 1") << true << QStringList{} << 650 << 1500 << "Label11";
    QTest::addRow("TEMPO in front of 2") << true << QStringList{} << 300 << 3100 << "Label13";
    QTest::addRow("PERSONA in front of 3") << true << QStringList{} << 300 << 5450 << "Label23";
    QTest::addRow("title caption over the portrait's corner")
        << false << QStringList{} << 1260 << 1620 << "Label2";
    QTest::addRow("portrait") << false << QStringList{} << 600 << 800 << "Image1";
    QTest::addRow("ENTRA") << false << QStringList{} << 2887 << 3487 << "Command1";
}

void StackingTest::inFront()
{
    QFETCH(bool, exercise);
    QFETCH(QStringList, shown);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, expected);

    Form2 title;
    Form1 main;
    // Form1 and Form2 are different types, so one side is cast to QWidget& to give the conditional
    // a common type. Both windows are built for each row, but only the chosen one is shown.
    QWidget& window = exercise ? static_cast<QWidget&>(main) : title;
    window.show();
    // show() does not raise a widget among its siblings, so the order of names in the list has no
    // effect on the result: what lies in front follows from the stacking the form itself has set
    // up.
    for (const QString& name : shown) {
        auto* control = window.findChild<QWidget*>(name);
        // A name that matches no control stops the row here, before the null pointer is used.
        QVERIFY(control != nullptr);
        control->show();
    }
    QCOMPARE(controlAt(window, left, top), expected);
}

QTEST_MAIN(StackingTest)
#include "tst_stacking.moc"
