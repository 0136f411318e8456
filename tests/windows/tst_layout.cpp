// Every control of both windows where it should be, as it should look, from one table per
// window holding the documented values: places on the window in twips, colours, fonts.
#include "face_button.h"
#include "form1.h"
#include "form2.h"
#include "grading.h"
#include "script.h"
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

#include <array>
#include <map>

using namespace tremolanda;

namespace {
// clang-format off

struct TwipRect {
    // There are 1440 twips to the inch, so at 96 pixels per inch one pixel is 15 twips. Positions
    // count from the window's corner even for a control that sits inside a frame.
    int left;
    int top;
    int width;
    int height;
};

// One documented control: place on the window (twips), caption, background or face, text
// colour (none: the system's button-text colour), font, enabled and visible at load.
struct LayoutRow {
    // The widget's objectName, by which findChild() looks it up. Array members carry their index
    // in brackets, and the indices have gaps (Label3 has no 14, Check1 goes from 17 to 24), so a
    // name can't be derived from a row's position.
    const char* name;
    TwipRect place;
    // UTF-8, because captions such as "3° Plur" hold a character outside ASCII; names and font
    // families are read as Latin-1.
    const char* caption;
    // An invalid colour means that no background of the control's own is expected. The picture
    // rows then skip the background check, and the text box is compared with the application's
    // Base colour.
    QColor back;
    QColor fore;
    const char* family;
    double points;
    bool bold;
    bool enabled;
    // Whether the control itself is left unhidden, not whether it is on screen: the windows these
    // rows are checked against are not shown.
    bool visible;
};

// The array's length comes from the rows, and both controls_data() and textsFit_data() walk it, so
// a new row is tested without further changes. Controls may share a place: Command1 and Command2
// have the same rectangle, and the second is hidden at load.
const auto form1Rows = std::to_array<LayoutRow>({
    {"Command3", {9720, 6240, 975, 975}, "ESCI", QColor(0, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Text1", {7320, 2760, 1215, 1335}, "", QColor(), QColor(0, 0, 0), "Times New Roman", 48, true, true, true},
    {"Check1(14)", {4920, 4200, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(13)", {4920, 3600, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(12)", {4920, 3000, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(11)", {4920, 2400, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(10)", {1800, 4200, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(9)", {1800, 3600, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(8)", {1800, 3000, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(7)", {1800, 2400, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(6)", {8640, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(5)", {7440, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(4)", {6360, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(3)", {5400, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(2)", {4200, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(1)", {3120, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Command2", {240, 6360, 2295, 855}, "VERIFICA", QColor(0, 255, 255), QColor(), "MS Sans Serif", 13.5, true, true, false},
    {"Command1", {240, 6360, 2295, 855}, "INIZIA", QColor(255, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Frame4", {120, 4800, 9495, 1215}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Frame3", {120, 2040, 7095, 2655}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Frame2", {120, 960, 9495, 975}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Frame1", {120, 0, 9495, 1095}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Image6", {8520, 2760, 1395, 1320}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Image5", {8520, 2760, 1425, 1320}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Image4", {8520, 2760, 1335, 1335}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Image3", {8520, 2760, 1320, 1320}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Image2", {8520, 2760, 1335, 1335}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Image1", {8520, 2760, 1320, 1320}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, false},
    {"Label4", {7440, 2160, 2295, 495}, "I TUOI ERRORI", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 13.5, true, true, true},
    {"Label30", {2760, 6360, 6375, 855}, "", QColor(0, 128, 128), QColor(0, 0, 0), "MS Sans Serif", 18, true, true, true},
    {"Label2", {2520, 240, 6975, 735}, "", QColor(0, 128, 128), QColor(255, 255, 0), "Lucida Handwriting", 24, true, true, true},
    {"Label1", {240, 240, 1455, 375}, "Analizza :", QColor(0, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Check1(0)", {2040, 1560, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Label3(6)", {8280, 1200, 735, 255}, "Gerundio", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(5)", {7200, 1200, 735, 255}, "Participio", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(4)", {6120, 1200, 735, 255}, "Infinito", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(3)", {5040, 1200, 735, 255}, "Imperativo", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(2)", {3840, 1200, 975, 255}, "Condizionale", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(1)", {2760, 1200, 975, 255}, "Congiuntivo", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label11", {600, 1320, 975, 495}, "MODO", QColor(0, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Label10", {240, 1200, 495, 615}, "1", QColor(0, 128, 128), QColor(), "MS Sans Serif", 24, true, true, true},
    {"Label3(0)", {1680, 1200, 735, 255}, "Indicativo", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(15)", {5280, 4200, 3135, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(13)", {5280, 3600, 3135, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(12)", {5280, 3000, 3255, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(11)", {5280, 2400, 3255, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(10)", {2160, 4200, 2535, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(9)", {2160, 3600, 2415, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(8)", {2280, 3000, 2295, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(7)", {2280, 2400, 2295, 255}, "", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label13", {240, 3000, 1095, 495}, "TEMPO", QColor(0, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Label12", {240, 2280, 375, 1095}, "2", QColor(0, 128, 128), QColor(), "MS Sans Serif", 24, true, true, true},
    {"Check1(26)", {7320, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(25)", {8520, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(24)", {6120, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(16)", {3600, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(17)", {4680, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Check1(15)", {2640, 5520, 255, 255}, "", QColor(0, 128, 128), QColor(), "MS Sans Serif", 8.25, false, false, true},
    {"Label3(21)", {8280, 5160, 735, 255}, "3° Plur", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(20)", {7080, 5160, 735, 255}, "2° Plur", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(19)", {5880, 5160, 735, 255}, "1° Plur", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(18)", {4440, 5160, 735, 255}, "3° Sing", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(17)", {3360, 5160, 735, 255}, "2° Sing", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label3(16)", {2280, 5160, 735, 255}, "1° Sing", QColor(0, 128, 128), QColor(255, 255, 0), "MS Sans Serif", 8.25, false, true, true},
    {"Label23", {240, 5400, 1575, 495}, "PERSONA", QColor(0, 128, 128), QColor(), "MS Sans Serif", 13.5, true, true, true},
    {"Label22", {240, 4920, 615, 615}, "3", QColor(0, 128, 128), QColor(), "MS Sans Serif", 24, true, true, true},
});

// Leading spaces are part of these captions and are compared exactly. The places also serve
// titleWindowResizesAroundItsControls(), which expects them to hold at other window sizes.
const auto form2Rows = std::to_array<LayoutRow>({
    {"Command1", {1920, 3240, 1935, 495}, "ENTRA", QColor(255, 192, 192), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Label3", {360, 2280, 5055, 375}, "           Esercizi di analisi del verbo", QColor(255, 224, 192), QColor(), "MS Sans Serif", 12, true, true, true},
    {"Label2", {1200, 1440, 4335, 735}, "     TREMOLANDA", QColor(255, 224, 192), QColor(), "Times New Roman", 26.25, true, true, true},
    {"Image1", {240, 240, 1080, 1560}, "", QColor(), QColor(), "MS Sans Serif", 8.25, false, true, true},
    {"Label1", {1680, 360, 3855, 615}, "   Tamboreva", QColor(255, 224, 192), QColor(), "Times New Roman", 21.75, true, true, true},
});

// Fonts accepted where the named family is not installed. Every family used in the tables needs an
// entry, since controls() looks it up with at(), which throws on a missing key.
const std::map<QString, QString> standIns{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Lucida Handwriting", "Dancing Script"},
};

// Integer division, exact for the table's values because they are multiples of 15. VERIFICA's
// {240, 6360, 2295, 855} becomes 16, 424, 153, 57. A value that is not a multiple would lose its
// fraction.
QRect pixels(TwipRect place)
{
    return {place.left / 15, place.top / 15, place.width / 15, place.height / 15};
}

// pos() counts from the direct parent, so a control in a frame would come out shifted by the
// frame's place. Mapping to the window gives the same origin as the tables, whatever the nesting.
QRect onWindow(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// QAbstractButton covers push buttons and check boxes alike. A widget of none of these kinds, such
// as a plain frame, gives an empty string.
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

// clang-format on
}  // namespace

// The tests share two windows that they inspect without showing them. Tests that show, move or
// resize a window build their own, so the order of the tests does not affect the result.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }

    void controls_data();
    void controls();
    void windows_data();
    void windows();
    void centredOnScreen_data();
    void centredOnScreen();
    void textsFit_data();
    void textsFit();
    void exerciseWindowStaysPut();
    void titleWindowResizesAroundItsControls_data();
    void titleWindowResizesAroundItsControls();

private:
    // Data rows store pointers to these two windows, so they have to live as long as the test
    // object and not just as long as one test function.
    Form2 title_;
    Form1 exercise_;
};

void LayoutTest::controls_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < form1Rows.size(); ++i) {
        QTest::addRow("exercise window %s", form1Rows[i].name)
            << static_cast<QWidget*>(&exercise_) << static_cast<int>(i);
    }
    // Both tables share one run of row numbers, with the title window's rows after the exercise
    // window's. With 66 rows in form1Rows, the title window's Command1 gets 66 and its Label1 gets
    // 70.
    for (std::size_t i = 0; i < form2Rows.size(); ++i) {
        QTest::addRow("title window %s", form2Rows[i].name)
            << static_cast<QWidget*>(&title_) << static_cast<int>(i + form1Rows.size());
    }
}

void LayoutTest::controls()
{
    QFETCH(QWidget*, window);
    QFETCH(int, row);
    // Undoes the numbering of controls_data(): a number below form1Rows.size() indexes that table
    // directly, and a higher one has the size taken off first, so 66 becomes row 0 of form2Rows.
    const LayoutRow& expected = static_cast<std::size_t>(row) < form1Rows.size()
        ? form1Rows[static_cast<std::size_t>(row)]
        : form2Rows[static_cast<std::size_t>(row) - form1Rows.size()];
    // findChild() searches all levels below the window, so controls inside frames are found as
    // well.
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(expected.name));
    QVERIFY(widget != nullptr);

    QCOMPARE(onWindow(*widget), pixels(expected.place));
    QCOMPARE(textOf(*widget), QString::fromUtf8(expected.caption));
    QCOMPARE(widget->isEnabled(), expected.enabled);
    // isVisible() would be false for every control of a window that has not been shown. isHidden()
    // tells apart the controls that were hidden on purpose.
    QCOMPARE(!widget->isHidden(), expected.visible);

    const QFont font = widget->font();
    QCOMPARE(font.families().value(0), QString::fromLatin1(expected.family));
    // font() holds what was asked for, while QFontInfo tells which font the system really picked.
    // Both are checked, because a third, unplanned fallback would change the text widths that
    // textsFit() measures.
    const QString used = QFontInfo(font).family();
    QVERIFY2(used == QLatin1String(expected.family) || used == standIns.at(QLatin1String(expected.family)),
             qPrintable(used));
    QCOMPARE(font.pointSizeF(), expected.points);
    QCOMPARE(font.bold(), expected.bold);

    // Buttons are judged by a painted pixel, since a button's style may draw its face without
    // regard to the palette colour.
    if (auto* button = qobject_cast<FaceButton*>(widget)) {
        // The face itself is painted in the colour, clear of the edge and the caption.
        const QImage face = button->grab().toImage();
        QCOMPARE(face.pixelColor(3, face.height() / 2), expected.back);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // The Disabled group is compared too, because Qt's usual palette greys the text of a
        // disabled widget and this box must keep its colour.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), expected.fore);
        QCOMPARE(box->palette().color(QPalette::Text), expected.fore);
        QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    } else if (expected.back.isValid()) {
        // Without autoFillBackground a child widget does not paint its background role, and the
        // palette colour compared next would not reach the screen.
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(widget->backgroundRole()), expected.back);
        const QImage drawn = widget->grab().toImage();
        // Label text starts at the top left, so the bottom right pixel is the one to sample: (152,
        // 32) for Label4, which is 153 by 33. Other widgets are sampled just inside the top left
        // corner, past any frame line.
        const QPoint clear = qobject_cast<QLabel*>(widget) != nullptr
            ? QPoint(drawn.width() - 1, drawn.height() - 1)
            : QPoint(3, 3);
        // A check box of 17 by 17 pixels is largely covered by its indicator, so a sampled pixel
        // may not be background. Its palette check above has to do.
        if (qobject_cast<QCheckBox*>(widget) == nullptr) {
            QCOMPARE(drawn.pixelColor(clear), expected.back);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QColor fore
            = expected.fore.isValid() ? expected.fore : QApplication::palette().color(QPalette::ButtonText);
        QCOMPARE(label->palette().color(QPalette::WindowText), fore);
        // textsFit() measures with word wrap, and the pixel sampled above relies on text at the
        // top left, so both settings must hold for those checks to mean anything.
        QVERIFY(label->wordWrap());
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
    // The client sizes come to 724 by 501 pixels here and 378 by 267 for the title window.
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

    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), client);
    QCOMPARE(window->palette().color(QPalette::Window), background);
    // Equal minimum and maximum sizes are how a Qt window is kept from being resized. The same
    // flag decides whether minimise and maximise buttons are expected, while the close button is
    // required on both windows.
    QCOMPARE(window->minimumSize() == window->maximumSize(), !sizable);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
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
    Form2 title;
    Form1 main;
    // The cast gives both branches a common type; Form1 and Form2 have none that the conditional
    // operator could find by itself.
    QWidget& window = exercise ? static_cast<QWidget&>(main) : title;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame counts as part of the window, and panels or task bars do not count as part of the
    // screen. The frame's size is known once the window is up, hence the wait before this.
    const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // Halving odd sizes can leave one pixel of rounding. An offset of (1, 0) passes, and (1, 1)
    // has length 2 and fails.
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
    const auto addTo = [](QWidget* window, const QString& control, std::string_view text) {
        // A string_view need not end in a null character, so the length is passed along.
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QTest::addRow("%s %s \"%s\"", qPrintable(window->windowTitle()), qPrintable(control),
                      qPrintable(shown))
            << window << control << shown;
    };
    const auto add = [&](const QString& control, std::string_view text) { addTo(exercise, control, text); };
    for (const LayoutRow& row : form1Rows) {
        if (row.caption[0] != '\0') {
            add(QString::fromLatin1(row.name), row.caption);
        }
    }
    for (const LayoutRow& row : form2Rows) {
        if (row.caption[0] != '\0') {
            addTo(&title_, QString::fromLatin1(row.name), row.caption);
        }
    }
    for (const ExerciseItem& item : ExerciseScript::items()) {
        add(QStringLiteral("Label2"), item.verb);
    }
    // The map serves as a set. Tense sets may repeat a caption for the same label, and emplace()
    // reports true for the first one alone. The same caption under another label stays a separate
    // case, because label widths differ.
    std::map<std::pair<std::int16_t, std::string_view>, bool> tenses;
    for (const TenseCaptionSet* set :
         {&ExerciseScript::indicativeTenses(), &ExerciseScript::subjunctiveTenses(),
          &ExerciseScript::presentPastTenses()}) {
        for (const TenseCaption& entry : set->entries) {
            if (tenses.emplace(std::pair{entry.label, entry.caption}, true).second) {
                add(QStringLiteral("Label3(%1)").arg(entry.label), entry.caption);
            }
        }
    }
    // Gathers the distinct texts for Label30. Keying by text gives a message shared by several
    // steps one row, and the bool values carry no meaning.
    std::map<std::string_view, bool> messages{{firstInstruction, true}, {lowestGrade, true}};
    for (const std::string_view grade : gradeTexts) {
        messages.emplace(grade, true);
    }
    for (const CheckStep& step : ExerciseScript::steps()) {
        messages.emplace(step.rightMessage, true);
        messages.emplace(step.wrongMessage, true);
        if (!step.advanceCaption.empty() && messages.count(step.advanceCaption) == 0) {
            add(QStringLiteral("Command1"), step.advanceCaption);
        }
    }
    for (const auto& [message, unused] : messages) {
        add(QStringLiteral("Label30"), message);
    }
    add(QStringLiteral("Text1"), "27");
}

void LayoutTest::textsFit()
{
    QFETCH(QWidget*, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QRect room = widget->rect();
    // The frame and the document's margin on each side take space from the text, so both come off
    // the room.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        const int margin = static_cast<int>(box->document()->documentMargin());
        room = box->contentsRect().adjusted(margin, margin, -margin, -margin);
    } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        room.adjust(3, 3, -3, -3);
    } else {
        // What lies beyond the frame's edge is cut off.
        room = room.intersected(widget->parentWidget()->rect().translated(-widget->pos()));
    }
    // The height of 10000 leaves the text free to grow downwards, so the result is its true
    // wrapped height. Wrapping breaks between words and not inside them, so a single long word can
    // still exceed the width, and both dimensions are compared.
    const QRect needed
        = QFontMetrics(widget->font()).boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void LayoutTest::exerciseWindowStaysPut()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is exposed, since placing it on screen can still change its position.
    const QPoint home = window.pos();
    window.move(home + QPoint(-30, 40));
    // The return to the old place may need events to be processed, so this keeps trying until the
    // positions match or the time runs out.
    QTRY_COMPARE(window.pos(), home);
}

void LayoutTest::titleWindowResizesAroundItsControls_data()
{
    QTest::addColumn<QSize>("size");
    // The two sizes lie on either side of the designed 378 by 267.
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
    // At 150 by 100 this also shows that the controls impose no minimum size on the window.
    QTRY_COMPARE(window.size(), size);
    for (const LayoutRow& row : form2Rows) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.name));
        // geometry() is relative to the direct parent, so this equals the table's place as long as
        // the controls sit directly on the window, outside any container.
        QCOMPARE(control->geometry(), pixels(row.place));
    }
}

// QTEST_MAIN creates the QApplication before the test object. That order is needed here, because
// the object's members are widgets and Qt can't build a widget without an application.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
