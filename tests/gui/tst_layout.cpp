// Every control of both windows where it should be, as it should look, from one table per
// window of its own: places on the window in twips, colours, fonts.
#include "controls/face_button.h"
#include "desktop/placement.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "forms/qt_board_view.h"
#include "support.h"
#include "text/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

using namespace tremolanda;

namespace {

// Compares two windows with tables of expected values, turning places in twips into pixels and
// measuring them from the window's own corner. Data functions turn the tables into test rows, and
// the checks find a control by its object name. Two window objects are shared by the checks of
// loaded state and of text; tests that show, move or resize a window build their own. The check of
// loaded captions has to run before the text-fitting test, which writes into the shared exercise
// window and leaves its texts there.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// The defaults stand for a row that names no font, so changing them changes what is expected of
// all those rows at once.
struct Font {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

// One control: place on the window (twips), caption, background or face (none for the count
// and the pictures), text colour (none: black, the standard scheme's button text), font,
// enabled and visible at load.
struct LayoutRow {
    // Must equal the widget's object name, since findChild looks it up by this text. Names repeat
    // between the two tables (both have a Command1), so a name means something only together with
    // its window.
    const char* name;
    TwipRect place;
    const char* caption = "";
    // A default QColor is invalid, and the checks read that as "nothing stated". The exceptions
    // are a FaceButton, whose back is compared without asking whether it is valid, and the text
    // box, whose fore is: rows for those must give the colour.
    QColor back{};
    QColor fore{};
    Font font{};
    bool enabled = true;
    bool visible = true;
};

const QColor teal(0, 128, 128);
const QColor peach(255, 224, 192);
const QColor yellow(255, 255, 0);
// Spelled out for Text1 because the text box check compares the colour directly, without the
// fallback to black that labels get.
const QColor black(0, 0, 0);

// clang-format off
const auto form1Rows = std::to_array<LayoutRow>({
    {.name = "Command3", .place = {9720, 6240, 975, 975}, .caption = "ESCI", .back = teal,
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Text1", .place = {7320, 2760, 1215, 1335}, .fore = black,
     .font = {"Times New Roman", 48, true}},
    {.name = "Check1(14)", .place = {4920, 4200, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(13)", .place = {4920, 3600, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(12)", .place = {4920, 3000, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(11)", .place = {4920, 2400, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(10)", .place = {1800, 4200, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(9)", .place = {1800, 3600, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(8)", .place = {1800, 3000, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(7)", .place = {1800, 2400, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(6)", .place = {8640, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(5)", .place = {7440, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(4)", .place = {6360, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(3)", .place = {5400, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(2)", .place = {4200, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(1)", .place = {3120, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Command2", .place = {240, 6360, 2295, 855}, .caption = "VERIFICA", .back = QColor(0, 255, 255),
     .font = {"MS Sans Serif", 13.5, true}, .visible = false},
    {.name = "Command1", .place = {240, 6360, 2295, 855}, .caption = "INIZIA", .back = QColor(255, 128, 128),
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Frame4", .place = {120, 4800, 9495, 1215}, .back = teal},
    {.name = "Frame3", .place = {120, 2040, 7095, 2655}, .back = teal},
    {.name = "Frame2", .place = {120, 960, 9495, 975}, .back = teal},
    {.name = "Frame1", .place = {120, 0, 9495, 1095}, .back = teal},
    {.name = "Image6", .place = {8520, 2760, 1395, 1320}, .visible = false},
    {.name = "Image5", .place = {8520, 2760, 1425, 1320}, .visible = false},
    {.name = "Image4", .place = {8520, 2760, 1335, 1335}, .visible = false},
    {.name = "Image3", .place = {8520, 2760, 1320, 1320}, .visible = false},
    {.name = "Image2", .place = {8520, 2760, 1335, 1335}, .visible = false},
    {.name = "Image1", .place = {8520, 2760, 1320, 1320}, .visible = false},
    {.name = "Label4", .place = {7440, 2160, 2295, 495}, .caption = "I TUOI ERRORI", .back = teal,
     .fore = yellow, .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Label30", .place = {2760, 6360, 6375, 855}, .back = teal, .fore = black,
     .font = {"MS Sans Serif", 18, true}},
    {.name = "Label2", .place = {2520, 240, 6975, 735}, .back = teal, .fore = yellow,
     .font = {"Lucida Handwriting", 24, true}},
    {.name = "Label1", .place = {240, 240, 1455, 375}, .caption = "Analizza :", .back = teal,
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Check1(0)", .place = {2040, 1560, 255, 255}, .back = teal, .enabled = false},
    {.name = "Label3(6)", .place = {8280, 1200, 735, 255}, .caption = "Gerundio", .back = teal,
     .fore = yellow},
    {.name = "Label3(5)", .place = {7200, 1200, 735, 255}, .caption = "Participio", .back = teal,
     .fore = yellow},
    {.name = "Label3(4)", .place = {6120, 1200, 735, 255}, .caption = "Infinito", .back = teal,
     .fore = yellow},
    {.name = "Label3(3)", .place = {5040, 1200, 735, 255}, .caption = "Imperativo", .back = teal,
     .fore = yellow},
    {.name = "Label3(2)", .place = {3840, 1200, 975, 255}, .caption = "Condizionale", .back = teal,
     .fore = yellow},
    {.name = "Label3(1)", .place = {2760, 1200, 975, 255}, .caption = "Congiuntivo", .back = teal,
     .fore = yellow},
    {.name = "Label11", .place = {600, 1320, 975, 495}, .caption = "MODO", .back = teal,
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Label10", .place = {240, 1200, 495, 615}, .caption = "1", .back = teal,
     .font = {"MS Sans Serif", 24, true}},
    {.name = "Label3(0)", .place = {1680, 1200, 735, 255}, .caption = "Indicativo", .back = teal,
     .fore = yellow},
    {.name = "Label3(15)", .place = {5280, 4200, 3135, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(13)", .place = {5280, 3600, 3135, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(12)", .place = {5280, 3000, 3255, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(11)", .place = {5280, 2400, 3255, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(10)", .place = {2160, 4200, 2535, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(9)", .place = {2160, 3600, 2415, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(8)", .place = {2280, 3000, 2295, 255}, .back = teal, .fore = yellow},
    {.name = "Label3(7)", .place = {2280, 2400, 2295, 255}, .back = teal, .fore = yellow},
    {.name = "Label13", .place = {240, 3000, 1095, 495}, .caption = "TEMPO", .back = teal,
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Label12", .place = {240, 2280, 375, 1095}, .caption = "2", .back = teal,
     .font = {"MS Sans Serif", 24, true}},
    {.name = "Check1(26)", .place = {7320, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(25)", .place = {8520, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(24)", .place = {6120, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(16)", .place = {3600, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(17)", .place = {4680, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Check1(15)", .place = {2640, 5520, 255, 255}, .back = teal, .enabled = false},
    {.name = "Label3(21)", .place = {8280, 5160, 735, 255}, .caption = "3° Plur", .back = teal,
     .fore = yellow},
    {.name = "Label3(20)", .place = {7080, 5160, 735, 255}, .caption = "2° Plur", .back = teal,
     .fore = yellow},
    {.name = "Label3(19)", .place = {5880, 5160, 735, 255}, .caption = "1° Plur", .back = teal,
     .fore = yellow},
    {.name = "Label3(18)", .place = {4440, 5160, 735, 255}, .caption = "3° Sing", .back = teal,
     .fore = yellow},
    {.name = "Label3(17)", .place = {3360, 5160, 735, 255}, .caption = "2° Sing", .back = teal,
     .fore = yellow},
    {.name = "Label3(16)", .place = {2280, 5160, 735, 255}, .caption = "1° Sing", .back = teal,
     .fore = yellow},
    {.name = "Label23", .place = {240, 5400, 1575, 495}, .caption = "PERSONA", .back = teal,
     .font = {"MS Sans Serif", 13.5, true}},
    {.name = "Label22", .place = {240, 4920, 615, 615}, .caption = "3", .back = teal,
     .font = {"MS Sans Serif", 24, true}},
});

// Captions are compared character for character, so the leading spaces are part of what is
// expected. They also take up width when the text is measured against its label.
const auto form2Rows = std::to_array<LayoutRow>({
    {.name = "Command1", .place = {1920, 3240, 1935, 495}, .caption = "ENTRA", .back = QColor(255, 192, 192)},
    {.name = "Label3", .place = {360, 2280, 5055, 375}, .caption = "           Esercizi di analisi del verbo",
     .back = peach, .font = {"MS Sans Serif", 12, true}},
    {.name = "Label2", .place = {1200, 1440, 4335, 735}, .caption = "     TREMOLANDA", .back = peach,
     .font = {"Times New Roman", 26.25, true}},
    {.name = "Image1", .place = {240, 240, 1080, 1560}},
    {.name = "Label1", .place = {1680, 360, 3855, 615}, .caption = "   Tamboreva", .back = peach,
     .font = {"Times New Roman", 21.75, true}},
});
// clang-format on

const std::map<QString, QString> standIns{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Lucida Handwriting", "Dancing Script"},
};

// At 15 twips to the pixel, {9720, 6240, 975, 975} becomes 65 by 65 px at (648, 416). The division
// is between integers and drops any remainder, so a place that is not a multiple of 15 would lose
// a fraction of a pixel.
QRect pixels(TwipRect place)
{
    return {place.left / 15, place.top / 15, place.width / 15, place.height / 15};
}

// A widget's own position is relative to its parent. Mapping its corner to the window gives places
// that compare with the table whether or not the control sits inside another widget.
QRect onWindow(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

// How the drill addresses a control of the exercise window, if it does.
std::optional<Control> roleOf(const QWidget& window, const QWidget& widget)
{
    // The title window gives no role at all, so its texts are checked as they were loaded and
    // nothing is written to them.
    const auto* exercise = qobject_cast<const Form1*>(&window);
    if (exercise == nullptr) {
        return std::nullopt;
    }
    // Controls left out of this list, such as Command3 or Label1, get no role, and textsFit then
    // leaves their loaded caption alone. A control that the drill starts writing to has to be
    // added here.
    std::vector<Control> roles{Label2, Label30, Text1, Command1, Command2};
    for (std::int16_t index = 0; index <= 21; ++index) {
        roles.push_back(Label3(index));
    }
    for (const Control role : roles) {
        // The match is by address, so a role counts only when the window maps it to this very
        // widget. An index without a row in the table, such as 14, therefore matches none of the
        // tabled controls.
        if (exercise->control(role) == &widget) {
            return role;
        }
    }
    return std::nullopt;
}

// The three casts cover unrelated widget classes, and check boxes come under QAbstractButton.
// Anything else gives a null string, which Qt compares as equal to the empty caption of a row that
// states none.
QString textOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return box->toPlainText();
    }
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and calls a function named like a
// test with _data first to fill its rows. initTestCase runs once before the tests, and cleanup
// after each row rather than once for each test function. A new test that alters a shared window
// belongs after controls, or must put back what it changed.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controls_data();
    void controls();
    void windows_data();
    void windows();
    void centredOnScreen_data();
    void centredOnScreen();
    void textsFit_data();
    void textsFit();
    void checkButtonOutlinedWhileABoxHasTheFocus();
    void labelLinesAsFarApartOnEveryQt_data();
    void labelLinesAsFarApartOnEveryQt();
    void exerciseWindowStaysPut_data();
    void exerciseWindowStaysPut();
    void exerciseWindowKeepsItsSize_data();
    void exerciseWindowKeepsItsSize();
    void frameCentredOnTheFreeArea_data();
    void frameCentredOnTheFreeArea();
    void titleWindowResizesAroundItsControls_data();
    void titleWindowResizesAroundItsControls();

private:
    // The shared windows are never shown in this file, so their visibility is checked through
    // isHidden, and grab is what renders them.
    Form2 title_;
    Form1 exercise_;
    QString rowsToEdit_;  // for a failure of the window's table against this file's
};

void LayoutTest::initTestCase()
{
    testing::filterOffscreenNoise();
    // Run with a font set of its own, every face drawn comes from it: else the run would prove
    // nothing about that set.
    const QString only = qEnvironmentVariable("TREMOLANDA_ONLY_FACES");
    // Unset and empty are treated alike: no restriction on the faces.
    if (!only.isEmpty()) {
        for (const QWidget* window : {static_cast<QWidget*>(&title_), static_cast<QWidget*>(&exercise_)}) {
            // findChildren searches the whole tree below the window, so controls nested inside
            // others are checked too.
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                const QString drawn = QFontInfo(control->font()).family();
                // A prefix is enough: "Liberation" accepts both Liberation Sans and Liberation
                // Serif. A failure here in initTestCase keeps the test functions from running.
                QVERIFY2(drawn.startsWith(only), qPrintable(drawn));
            }
        }
    }
}

// The window's table and this file's copy change together: a failing row names both.
void LayoutTest::cleanup()
{
    // The test result is already known when cleanup runs, so the hint can be printed for failures
    // alone. Tests that set no hint leave the string empty and print nothing.
    if (QTest::currentTestFailed() && !rowsToEdit_.isEmpty()) {
        qInfo("%s", qPrintable(rowsToEdit_));
    }
    // Cleared after each row, or a later failing test without a hint of its own would point to the
    // wrong table row.
    rowsToEdit_.clear();
}

void LayoutTest::controls_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<int>("row");
    // The row number runs on across both tables: the exercise window's rows come first, and the
    // title window's start at form1Rows.size(). controls() undoes this offset, so the two have to
    // change together.
    for (std::size_t i = 0; i < form1Rows.size(); ++i) {
        QTest::addRow("exercise window %s", form1Rows[i].name)
            << static_cast<QWidget*>(&exercise_) << static_cast<int>(i);
    }
    for (std::size_t i = 0; i < form2Rows.size(); ++i) {
        QTest::addRow("title window %s", form2Rows[i].name)
            << static_cast<QWidget*>(&title_) << static_cast<int>(i + form1Rows.size());
    }
}

void LayoutTest::controls()
{
    QFETCH(QWidget*, window);
    QFETCH(int, row);
    // Numbers below form1Rows.size() index the first table directly. From there on the size is
    // subtracted, so row form1Rows.size() is entry 0 of form2Rows.
    const LayoutRow& expected = static_cast<std::size_t>(row) < form1Rows.size()
        ? form1Rows[static_cast<std::size_t>(row)]
        : form2Rows[static_cast<std::size_t>(row) - form1Rows.size()];
    const bool exercise = qobject_cast<Form1*>(window) != nullptr;
    // Set before the first check, because a failing QVERIFY or QCOMPARE returns from the function
    // at once and cleanup needs the text by then.
    rowsToEdit_ = QStringLiteral(
                      "the row %1 of %2 in gui/forms/%3 against the row %1 of %4 in tests/gui/tst_layout.cpp")
                      .arg(QString::fromLatin1(expected.name),
                           exercise ? QStringLiteral("form1Controls") : QStringLiteral("form2Controls"),
                           exercise ? QStringLiteral("form1_layout.h") : QStringLiteral("form2_layout.h"),
                           exercise ? QStringLiteral("form1Rows") : QStringLiteral("form2Rows"));
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(expected.name));
    // Ends the test for a name that is not found, before the pointer is used below.
    QVERIFY(widget != nullptr);

    QCOMPARE(onWindow(*widget), pixels(expected.place));
    QCOMPARE(textOf(*widget), QString::fromUtf8(expected.caption));
    QCOMPARE(widget->isEnabled(), expected.enabled);
    // isVisible would be false for every control here, since the window itself is not shown.
    // isHidden tells whether the control was hidden explicitly, which is how Command2 differs from
    // Command1 at the same place.
    QCOMPARE(!widget->isHidden(), expected.visible);

    const QFont font = widget->font();
    // The first family is the one asked for, and has to be the table's name even where that face
    // is not installed. What is really drawn is checked separately below; an empty list gives an
    // empty string and fails.
    QCOMPARE(font.families().value(0), QString::fromLatin1(expected.font.family));
    const QString used = QFontInfo(font).family();
    QVERIFY2(used == QLatin1String(expected.font.family)
                 || used == standIns.at(QLatin1String(expected.font.family)),
             qPrintable(used));
    // A font sized in pixels reports -1 here, so this also requires the size to have been set in
    // points.
    QCOMPARE(font.pointSizeF(), expected.font.points);
    QCOMPARE(font.bold(), expected.font.bold);

    if (auto* button = qobject_cast<FaceButton*>(widget)) {
        // The face itself is painted in the colour, clear of the edge and the caption.
        const QImage face = button->grab().toImage();
        QCOMPARE(face.pixelColor(3, face.height() / 2), expected.back);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // The disabled colours are a palette group of their own. Checking both groups keeps the
        // text in the stated colour whether or not the box is enabled.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), expected.fore);
        QCOMPARE(box->palette().color(QPalette::Text), expected.fore);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 255));
    } else if (expected.back.isValid()) {
        // Without autoFillBackground a child widget does not paint its palette background, and the
        // right colour in the palette would not show on the window.
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(widget->backgroundRole()), expected.back);
        const QImage drawn = widget->grab().toImage();
        // Label text starts at the top left, so a label is sampled in its bottom right corner.
        // Other widgets are sampled at (3, 3), a little inside the edge.
        const QPoint clear = qobject_cast<QLabel*>(widget) != nullptr
            ? QPoint(drawn.width() - 1, drawn.height() - 1)
            : QPoint(3, 3);
        // A check box is 255 twips or 17 px a side, so the sample point can fall on the indicator
        // instead of the background. For it the palette checks above have to do.
        if (qobject_cast<QCheckBox*>(widget) == nullptr) {
            QCOMPARE(drawn.pixelColor(clear), expected.back);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Labels without a stated text colour are still checked, against black.
        const QColor fore = expected.fore.isValid() ? expected.fore : QColor(0, 0, 0);
        QCOMPARE(label->palette().color(QPalette::WindowText), fore);
        QVERIFY(label->wordWrap());
        // Fixes the text to the top left corner, which the background sample in the opposite
        // corner relies on.
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
}

void LayoutTest::windows_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("sizable");
    // The sizes are the client area, without the frame: 10860 by 7515 twips make 724 by 501 px
    // here, and 5670 by 4005 make 378 by 267 px for the title window.
    QTest::addRow("exercise window") << static_cast<QWidget*>(&exercise_)
                                     << QStringLiteral("Tamboreva - Tremolanda")
                                     << QSize(10860 / 15, 7515 / 15) << QColor(0, 128, 128) << false;
    QTest::addRow("title window") << static_cast<QWidget*>(&title_) << QStringLiteral("Tamboreva")
                                  << QSize(5670 / 15, 4005 / 15) << QColor(255, 224, 192) << true;
}

void LayoutTest::windows()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QColor, background);
    QFETCH(bool, sizable);
    const bool exercise = qobject_cast<Form1*>(window) != nullptr;
    // The tag of the current row goes into the hint, so a renamed row in windows_data is followed
    // without a change here.
    rowsToEdit_ = QStringLiteral(
                      "%1 in gui/forms/%2 against the row \"%3\" of windows_data in tests/gui/tst_layout.cpp")
                      .arg(exercise ? QStringLiteral("form1Window") : QStringLiteral("form2Window"),
                           exercise ? QStringLiteral("form1_layout.h") : QStringLiteral("form2_layout.h"),
                           QString::fromLatin1(QTest::currentDataTag()));

    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), client);
    QCOMPARE(window->palette().color(QPalette::Window), background);
    // Equal minimum and maximum sizes are what make a window fixed. The comparison works both
    // ways: the exercise window must have them equal, the title window must not.
    QCOMPARE(window->minimumSize() == window->maximumSize(), !sizable);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // The minimise and maximise buttons go with being sizable, while the close button is required
    // of both windows.
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable);
}

void LayoutTest::centredOnScreen_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addRow("exercise window") << true;
    QTest::addRow("title window") << false;
}

void LayoutTest::centredOnScreen()
{
    QFETCH(bool, exercise);
    // Fresh windows, since showing the shared ones would change the state that other tests read.
    // Both are built but just the chosen one is shown.
    Form2 title;
    Form1 main;
    QWidget& window = exercise ? static_cast<QWidget&>(main) : title;
    window.show();
    // The borders can be measured only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame as the platform draws it: under Wine, Qt leaves out the borders.
    const QRect frame = window.geometry().marginsAdded(frameMargins(window, {}));
    // QRect::center works in whole pixels, so an odd difference in size can leave the centres one
    // pixel apart. The limit of 1 is on the sum of both directions: (1, 0) passes and (1, 1)
    // fails.
    const QPoint offset = frame.center() - window.screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

// Every text the program writes, in the control it goes to, shows whole: wrapped at word
// boundaries within the visible part of the box, and no taller than it.
void LayoutTest::textsFit_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QWidget* const exercise = &exercise_;
    // The text is converted once, so the row's name, its data and the later comparison all hold
    // the same string.
    const auto addTo = [](QWidget* window, const QString& control, std::string_view text) {
        const QString shown = toQString(text);
        QTest::addRow("%s %s \"%s\"", qPrintable(window->windowTitle()), qPrintable(control),
                      qPrintable(shown))
            << window << control << shown;
    };
    const auto add = [&](const QString& control, std::string_view text) { addTo(exercise, control, text); };
    for (const LayoutRow& row : form1Rows) {
        // Controls without a caption at load get no row from the table; those the drill fills get
        // theirs from the expected texts below.
        if (row.caption[0] != '\0') {
            add(QString::fromLatin1(row.name), row.caption);
        }
    }
    for (const LayoutRow& row : form2Rows) {
        if (row.caption[0] != '\0') {
            addTo(&title_, QString::fromLatin1(row.name), row.caption);
        }
    }
    for (const expected::Item& item : expected::items) {
        add(QStringLiteral("Label2"), item.verb);
    }
    // Used as a set of label and caption pairs. The same pair can turn up in more than one tense
    // set, and emplace reports true just for the first, so the pair is tested once and row names
    // do not repeat.
    std::map<std::pair<std::int16_t, std::string_view>, bool> tenses;
    for (const auto set :
         {expected::TenseSet::Indicative, expected::TenseSet::Subjunctive, expected::TenseSet::PresentPast}) {
        for (const expected::TenseEntry& entry : expected::tenseEntries(set)) {
            if (tenses.emplace(std::pair{entry.label, entry.caption}, true).second) {
                add(QStringLiteral("Label3(%1)").arg(entry.label), entry.caption);
            }
        }
    }
    // The keys collect each distinct message once, however many steps share it, and the values are
    // not used. Being a map, it also puts the rows in sorted order.
    std::map<std::string_view, bool> messages{{expected::firstInstruction, true},
                                              {expected::lowestGrade, true}};
    for (const std::string_view grade : expected::grades) {
        messages.emplace(grade, true);
    }
    for (const expected::Step& step : expected::steps) {
        messages.emplace(step.rightMessage, true);
        messages.emplace(step.wrongMessage, true);
        if (!step.advanceCaption.empty() && messages.count(step.advanceCaption) == 0) {
            add(QStringLiteral("Command1"), step.advanceCaption);
        }
    }
    for (const auto& [message, unused] : messages) {
        add(QStringLiteral("Label30"), message);
    }
    // Two digits at 48 points are the wide case for a box of 1215 twips, 81 px, from which the
    // edge and the document margin still come off.
    add(QStringLiteral("Text1"), "27");
}

void LayoutTest::textsFit()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // A text the drill writes goes in as the drill writes it; the others are there from load.
    if (const std::optional<Control> role = roleOf(*window, *widget)) {
        // The view gets a map with this one control in it, which is enough because the single call
        // below addresses the same role.
        QtBoardView view({{*role, widget}});
        if (*role == Text1) {
            view.SetText(*role, text.toStdString());
        } else {
            view.SetCaption(*role, text.toStdString());
        }
    }
    // For a control with a role this shows that the text arrived unchanged; for the others, that
    // the loaded caption is the one about to be measured.
    QCOMPARE(textOf(*widget), text);
    // Starts as the whole widget in its own coordinates and is then cut down by kind. A button of
    // 153 by 57 px keeps 145 by 49. For a label the parent's area is shifted into the label's
    // coordinates: a label at (80, 96) in a parent of 378 by 267 px sees it start at (-80, -96),
    // and the overlap is what shows.
    QRect room = widget->rect();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        const int margin = static_cast<int>(box->document()->documentMargin());
        room = box->contentsRect().adjusted(margin, margin, -margin, -margin);
    } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        // Inside the edge, and the outline of the button Enter presses.
        room.adjust(4, 4, -4, -4);
    } else {
        // What lies beyond the frame's edge is cut off.
        room = room.intersected(widget->parentWidget()->rect().translated(-widget->pos()));
    }
    // The width is the real one, so the text wraps as it would in the control, and 10000 px of
    // height leave the line count free. Wrapping breaks between words only, so a single word wider
    // than the room shows up as too much width, and too many lines as too much height.
    const QRect needed
        = QFontMetrics(widget->font()).boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
}

// "VERIFICA" is the button Enter presses from a check box, and wears the black outline that says so.
void LayoutTest::checkButtonOutlinedWhileABoxHasTheFocus()
{
    // A window of its own, because the click below changes its state.
    Form1 window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Command2 is hidden at load; this click is what brings it up, as the visibility check further
    // down confirms.
    testing::button(window, "Command1").click();
    QCheckBox& box = testing::box(window, 1);
    box.setFocus(Qt::TabFocusReason);
    // Focus arrives only once the window is active, which the platform reports later, so the check
    // waits instead of comparing at once.
    QTRY_COMPARE(QApplication::focusWidget(), &box);
    QPushButton& check = testing::button(window, "Command2");
    QVERIFY(check.isVisible());
    const QImage drawn = check.grab().toImage();
    const int right = drawn.width() - 1;
    const int bottom = drawn.height() - 1;
    // Two opposite corners and the middle of all four sides. On a button of 153 by 57 px, right is
    // 152 and bottom 56, so the middles are at x 76 and y 28. An outline missing on one side fails
    // at that side's point.
    for (const QPoint& point : {QPoint(0, 0), QPoint(right / 2, 0), QPoint(right, bottom / 2),
                                QPoint(right / 2, bottom), QPoint(0, bottom / 2), QPoint(right, bottom)}) {
        QVERIFY2(drawn.pixelColor(point) == QColor(Qt::black),
                 qPrintable(QStringLiteral("%1 at %2,%3")
                                .arg(drawn.pixelColor(point).name())
                                .arg(point.x())
                                .arg(point.y())));
    }
}

void LayoutTest::labelLinesAsFarApartOnEveryQt_data()
{
    // Each pitch belongs to one face at one size and weight. The face goes into the row so that
    // the test can skip where another one is drawn, and a change of font size in the tables needs
    // a new pitch here.
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pitch");
    // In px, as Qt 6.4 draws them, with the face's hhea line gap between lines; Qt 6.8 leaves the gap
    // out for faces measured by their Windows metrics, the Liberation faces among them: 27 and 39.
    QTest::addRow("the message line, Liberation Sans 18 pt bold")
        << static_cast<QWidget*>(&exercise_) << QStringLiteral("Label30") << QStringLiteral("Liberation Sans")
        << 28;
    QTest::addRow("the title, Liberation Serif 26.25 pt bold")
        << static_cast<QWidget*>(&title_) << QStringLiteral("Label2") << QStringLiteral("Liberation Serif")
        << 41;
    QTest::addRow("the verb, Dancing Script 24 pt bold, no line gap")
        << static_cast<QWidget*>(&exercise_) << QStringLiteral("Label2") << QStringLiteral("Dancing Script")
        << 39;
}

// A caption of two lines: the second as far below the first on every Qt, as the README's
// pictures show it.
void LayoutTest::labelLinesAsFarApartOnEveryQt()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(int, pitch);
    auto* label = window->findChild<QLabel*>(control);
    QVERIFY(label != nullptr);
    // The pitches are those of Debian's faces as FreeType measures them on Linux; Windows measures
    // a face by its own font engine, with other line pitches.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        QSKIP("measured by Windows' own font engine");
    }
    // Asks for the face really used, not the one requested. With another face the expected number
    // would mean nothing, so the row is skipped and not failed.
    if (!QFontInfo(label->font()).family().startsWith(face)) {
        QSKIP(qPrintable(QStringLiteral("drawn in %1, not %2").arg(QFontInfo(label->font()).family(), face)));
    }
    // The label belongs to a shared window, so its caption is put back right after the picture is
    // taken, before any check that could leave the function early.
    const QString caption = label->text();
    // An H is inked on every row from its top to the baseline and has nothing below it. Each line
    // therefore gives one unbroken band, with clear rows between the two.
    label->setText(QStringLiteral("H\nH"));
    const QImage drawn = label->grab().toImage();
    label->setText(caption);
    // The top row of each H: the first row with ink after a row without.
    const QColor back = drawn.pixelColor(0, 0);
    std::vector<int> tops;
    bool inked = false;
    for (int y = 0; y < drawn.height(); ++y) {
        bool rowInked = false;
        for (int x = 0; x < drawn.width() && !rowInked; ++x) {
            // The inner loop stops at the first pixel that differs from the corner pixel; one is
            // enough to call the row inked.
            rowInked = drawn.pixelColor(x, y) != back;
        }
        if (rowInked && !inked) {
            // Only the change from a clear row to an inked one is recorded. With ink on rows 5 to
            // 20 and 33 to 48, tops becomes {5, 33} and the pitch is 28.
            tops.push_back(y);
        }
        inked = rowInked;
    }
    // Must come before the subtraction, which reads two entries. A second line cut off by the
    // label, or bands that run together, would give just one.
    QCOMPARE(tops.size(), std::size_t{2});
    QCOMPARE(tops[1] - tops[0], pitch);
}

void LayoutTest::exerciseWindowStaysPut_data()
{
    // One direction at a time as well as both, so that a window put back along one axis alone
    // would fail.
    QTest::addColumn<QPoint>("by");
    QTest::addRow("moved horizontally") << QPoint(-30, 0);
    QTest::addRow("moved vertically") << QPoint(0, 40);
    QTest::addRow("moved both ways") << QPoint(-30, 40);
}

void LayoutTest::exerciseWindowStaysPut()
{
    QFETCH(QPoint, by);
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is exposed, when the platform has settled where it stands, since this
    // is the place it has to return to.
    const QPoint home = window.pos();
    window.move(home + by);
    // The return may take a round trip through the platform's events, so the check polls until the
    // position matches or the time runs out.
    QTRY_COMPARE(window.pos(), home);
}

void LayoutTest::exerciseWindowKeepsItsSize_data()
{
    QTest::addColumn<QSize>("by");
    QTest::addRow("made larger") << QSize(200, 150);
    QTest::addRow("made smaller") << QSize(-200, -150);
    // Changes the width alone, for code that reacts only when both dimensions differ.
    QTest::addRow("made wider only") << QSize(200, 0);
}

// A window manager that ignores the size hints and resizes the window anyway: it is back at its
// one size at once, every control in view.
void LayoutTest::exerciseWindowKeepsItsSize()
{
    QFETCH(QSize, by);
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    // The native window behind windowHandle exists only after show, so it is read here and not
    // before.
    const QRect placed = window.windowHandle()->geometry();
    // Reports a new geometry the way the platform plugin would, and so gets past the size limits
    // that QWidget::resize respects. The corner stays put and only the size differs: 724 by 501 px
    // with (-200, -150) becomes 524 by 351. Synchronous delivery has the change handled before the
    // call returns.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), QRect(placed.topLeft(), placed.size() + by));
    // Under Windows the window has its own size again before the call returns; elsewhere, soon after.
    QTRY_COMPARE(window.size(), size);
}

void LayoutTest::frameCentredOnTheFreeArea_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    // Half of what is left over on each axis: (1280 - 726) / 2 = 277 and (1024 - 522) / 2 = 251.
    QTest::addRow("whole screen") << QSize(726, 522) << QRect(0, 0, 1280, 1024) << QPoint(277, 251);
    QTest::addRow("task bar along the bottom")
        << QSize(728, 524) << QRect(0, 0, 1280, 998) << QPoint(276, 237);
    // The free area's own corner is added to the half: 30 + (994 - 522) / 2 = 266. Leaving it out
    // would put the frame 30 px too high.
    QTest::addRow("panel along the top") << QSize(726, 522) << QRect(0, 30, 1280, 994) << QPoint(277, 266);
    QTest::addRow("panel at the left") << QSize(726, 522) << QRect(64, 0, 1216, 1024) << QPoint(309, 251);
    // A screen that does not start at 0 gives 1280 + (800 - 726) / 2 = 1317, so the frame stays on
    // its own screen.
    QTest::addRow("second screen to the right")
        << QSize(726, 522) << QRect(1280, 0, 800, 600) << QPoint(1317, 39);
    // Plain centring would give -43 and cut both sides. The expected -86 is 640 - 726, which lines
    // up the right edges.
    QTest::addRow("narrower than the frame: the right edge, with the close box, kept in")
        << QSize(726, 522) << QRect(0, 0, 640, 600) << QPoint(-86, 39);
    // Centring would give 24 + (456 - 522) / 2 = -9, above the free area; the top is held at 24
    // instead. Across, there is room, and the usual 37 applies.
    QTest::addRow("lower than the frame: the top edge, with the title bar, kept in")
        << QSize(726, 522) << QRect(0, 24, 800, 456) << QPoint(37, 24);
    QTest::addRow("smaller both ways") << QSize(726, 522) << QRect(0, 0, 640, 480) << QPoint(-86, 0);
    // The border between the two rules: nothing is left over, so centring and lining up an edge
    // both give the area's own left side, 64.
    QTest::addRow("exactly as wide as the free area, beside a panel")
        << QSize(726, 522) << QRect(64, 0, 726, 600) << QPoint(64, 39);
    QTest::addRow("exactly as high as the free area, under a panel")
        << QSize(726, 522) << QRect(0, 30, 800, 522) << QPoint(37, 30);
}

// Where the frame goes, as a pure function of its size and the free area.
void LayoutTest::frameCentredOnTheFreeArea()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(centredFrame(frame, available), corner);
}

void LayoutTest::titleWindowResizesAroundItsControls_data()
{
    QTest::addColumn<QSize>("size");
    // One size larger than the window's 378 by 267 px and one smaller, so neither scaling up nor a
    // minimum size goes unnoticed.
    QTest::addRow("maximised to the screen") << QSize(800, 800);
    QTest::addRow("shrunk below its controls") << QSize(150, 100);
}

void LayoutTest::titleWindowResizesAroundItsControls()
{
    QFETCH(QSize, size);
    Form2 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    // Fails if a minimum or maximum size stops the window from taking the size asked for.
    QTRY_COMPARE(window.size(), size);
    for (const LayoutRow& row : form2Rows) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.name));
        // The places are the same as at load, so controls are neither moved nor scaled with the
        // window, and some may end up out of view. geometry() is relative to the parent, which
        // matches the table because these controls' parent starts at the window's corner.
        QCOMPARE(control->geometry(), pixels(row.place));
    }
}

// Creates the QApplication before the LayoutTest object; the windows held as members are widgets
// and cannot be built without it. The moc output is included below because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
