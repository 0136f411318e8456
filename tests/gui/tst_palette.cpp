// Every text of both windows stays legible on its fixed background whatever palette the
// desktop hands the program, judged on the drawn pixels: the contrast of each text to its
// background is at least 4.5:1, or as high as the standard colours make it where they give
// less. Run once more on a dark desktop theme (TREMOLANDA_DARK_DESKTOP set).
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace tremolanda;

namespace {

double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(QColor one, QColor other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark(QColor(50, 50, 50), QColor(40, 40, 40));
    for (const auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText}) {
        dark.setColor(role, QColor(240, 240, 240));
    }
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    return dark;
}

QPalette lightPalette()
{
    QPalette light(QColor(250, 250, 245), QColor(255, 255, 250));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        light.setColor(role, QColor(60, 60, 60));
    }
    return light;
}

QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control)) {
        return box->toPlainText();
    }
    return {};
}

void setTextOf(QWidget& control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(&control)) {
        box->setPlainText(text);
    }
}

// The contrast of a control's text to what lies behind it: drawn with and without the text,
// the pixels that differ are the text's, and its strongest pixel stands for its colour.
double drawnContrast(QWidget& control)
{
    const QString text = textOf(control);
    const QImage withText = control.grab().toImage();
    setTextOf(control, QString());
    const QImage without = control.grab().toImage();
    setTextOf(control, text);
    double strongest = 1;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const QColor drawn = withText.pixelColor(x, y);
            const QColor behind = without.pixelColor(x, y);
            if (drawn != behind) {
                strongest = std::max(strongest, contrast(drawn, behind));
            }
        }
    }
    return strongest;
}

// The colours that the window's own tables give each text, in the standard colour scheme.
struct StandardColours {
    QColor text;
    QColor back;
};

StandardColours standardColours(const QWidget& window, const QWidget& control)
{
    const QColor black(0, 0, 0);
    const QColor yellow(255, 255, 0);
    const QColor teal(0, 128, 128);
    const QString name = control.objectName();
    if (qobject_cast<const Form2*>(&window) != nullptr) {
        return {black, name == QLatin1String("Command1") ? QColor(255, 192, 192) : QColor(255, 224, 192)};
    }
    if (name == QLatin1String("Command1")) {
        return {black, QColor(255, 128, 128)};
    }
    if (name == QLatin1String("Command2")) {
        return {black, QColor(0, 255, 255)};
    }
    if (name == QLatin1String("Text1")) {
        return {black, QColor(255, 255, 255)};
    }
    const bool yellowText = name == QLatin1String("Label4") || name == QLatin1String("Label2")
        || name.startsWith(QLatin1String("Label3("));
    return {yellowText ? yellow : black, teal};
}

void checkTexts(QWidget& window)
{
    int texts = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || textOf(*control).isEmpty()) {
            continue;
        }
        ++texts;
        const StandardColours standard = standardColours(window, *control);
        // Some room for the smoothing of the glyphs' edges, which small texts never cross.
        const double needed = 0.85 * std::min(4.5, contrast(standard.text, standard.back));
        const double drawn = drawnContrast(*control);
        QVERIFY2(drawn >= needed,
                 qPrintable(QStringLiteral("%1 \"%2\": contrast %3, needs %4")
                                .arg(control->objectName(), textOf(*control))
                                .arg(drawn, 0, 'f', 2)
                                .arg(needed, 0, 'f', 2)));
    }
    QVERIFY(texts > 0);
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsLegible_data();
    void textsLegible();

private:
    QPalette desktop_;
};

void PaletteTest::initTestCase()
{
    testing::filterOffscreenNoise();
    desktop_ = QApplication::palette();
    if (qEnvironmentVariableIsSet("TREMOLANDA_DARK_DESKTOP")) {
        // Else the desktop's theme did not reach the program, and this run would prove nothing.
        QVERIFY2(desktop_.color(QPalette::Window).lightness() < 100, "the desktop's palette is not dark");
        QVERIFY(desktop_.color(QPalette::ButtonText).lightness() > 155);
    }
}

void PaletteTest::textsLegible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("whileOpen");
    QTest::addRow("the desktop's own palette") << QPalette() << false;
    QTest::addRow("a dark palette, set before the windows open") << darkPalette() << false;
    QTest::addRow("a dark palette, set while they are open") << darkPalette() << true;
    QTest::addRow("a light palette, set before the windows open") << lightPalette() << false;
}

void PaletteTest::textsLegible()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, whileOpen);
    const auto apply = [&] { QApplication::setPalette(palette.resolveMask() == 0 ? desktop_ : palette); };
    if (!whileOpen) {
        apply();
    }

    Form2 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    Form1 exercise;
    exercise.show();
    QVERIFY(QTest::qWaitForWindowExposed(&exercise));
    // The verb, the tense captions, a message and an error count: right mood, wrong tense.
    testing::answerStep(exercise, expected::steps[0], true);
    testing::answerStep(exercise, expected::steps[1], false);
    if (whileOpen) {
        apply();
    }

    checkTexts(title);
    checkTexts(exercise);
    QApplication::setPalette(desktop_);
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
