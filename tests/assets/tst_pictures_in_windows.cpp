// The pictures as the pupil sees them: Form1 and Form2 rendered through QWidget::grab(), read at
// the place of the bracket pictures and of the title portrait.

#include "form1.h"
#include "form2.h"
#include "script.h"
#include "support.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include <array>
#include <cstdlib>

namespace {

using tremolanda::Form1;
using tremolanda::Form2;

constexpr int twipsPerPixel = 15;
const QColor form1Background(0, 128, 128);

// The six bracket boxes share their top-left corner, (8520, 2760) twips; their sizes in twips.
constexpr std::array<QSize, 6> bracketBoxTwips{{{1320, 1320}, {1335, 1335}, {1320, 1320},
                                                {1335, 1335}, {1425, 1320}, {1395, 1320}}};

QRect bracketBox(int number)
{
    const QSize twips = bracketBoxTwips.at(static_cast<std::size_t>(number - 1));
    return {8520 / twipsPerPixel, 2760 / twipsPerPixel, twips.width() / twipsPerPixel, twips.height() / twipsPerPixel};
}

// Every bracket box together; Text1 covers its leftmost pixel column, so that column is left out.
QRect picturePlace()
{
    QRect all;
    for (int number = 1; number <= 6; ++number)
        all |= bracketBox(number);
    return all.adjusted(1, 0, 0, 0);
}

QImage render(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Presses through the drill, every answer wrong, until `errors` answers have been judged.
void makeErrors(Form1& window, int errors)
{
    const auto steps = tremolanda::ExerciseScript::steps();
    for (int i = 0; i < errors; ++i)
        tremolanda::testing::answerStep(window, steps[static_cast<std::size_t>(i)], false);
    QCOMPARE(window.drill().errorCount(), errors);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour distance between `area` of `shot` and the picture stretched over `box`.
double distanceToPicture(const QImage& shot, const QRect& area, const QString& picture, const QRect& box)
{
    const QImage stretched = QImage(picture).scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            total += channelDistance(shot.pixel(x, y), stretched.pixel(x - box.left(), y - box.top()));
    return static_cast<double>(total) / (area.width() * area.height());
}

// How many pixels of `area` are close to `colour`.
int pixelsNear(const QImage& shot, const QRect& area, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += channelDistance(shot.pixel(x, y), colour.rgb()) <= tolerance ? 1 : 0;
    return count;
}

}  // namespace

class PicturesInWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tremolanda::testing::filterOffscreenNoise(); }
    void beforeAnyErrorOnlyTheBackgroundShows();
    void theFaceOfTheBracketFillsItsBox_data();
    void theFaceOfTheBracketFillsItsBox();
    void afterFourteenErrorsTheBurstShows();
    void moreErrorsKeepTheBurst();
    void titlePortraitShowsTheTitleBackgroundAroundIt();
};

void PicturesInWindows::beforeAnyErrorOnlyTheBackgroundShows()
{
    Form1 window;
    const QImage shot = render(window);
    const QRect place = picturePlace();
    QCOMPARE(pixelsNear(shot, place, form1Background, 0), place.width() * place.height());
}

void PicturesInWindows::theFaceOfTheBracketFillsItsBox_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("number");
    QTest::newRow("content face after the first answer, right or wrong") << 1 << 1;
    QTest::newRow("cross face after 2 errors") << 2 << 2;
    QTest::newRow("angry face after 5 errors") << 5 << 3;
    QTest::newRow("furious face after 8 errors") << 8 << 4;
    QTest::newRow("purple face after 12 errors") << 12 << 5;
}

void PicturesInWindows::theFaceOfTheBracketFillsItsBox()
{
    QFETCH(int, errors);
    QFETCH(int, number);
    Form1 window;
    makeErrors(window, errors);
    const QImage shot = render(window);
    const QRect box = bracketBox(number);
    const QRect seen = box.adjusted(1, 0, 0, 0);  // Text1 covers the first column
    const QString picture = QStringLiteral(":/pictures/image%1.bmp").arg(number);

    // Edge to edge: the picture's white margin reaches the box's last column and row.
    QCOMPARE(shot.pixelColor(box.right(), box.bottom()), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(box.left() + 1, box.bottom()), QColor(Qt::white));
    QVERIFY2(distanceToPicture(shot, seen, picture, box) < 12.0, "the box shows its own picture, stretched");
    if (number > 1) {
        const QString before = QStringLiteral(":/pictures/image%1.bmp").arg(number - 1);
        QVERIFY2(distanceToPicture(shot, seen, before, box) > 20.0, "not the picture of the bracket before");
    }
    // Beyond this picture and the strips of the pictures beneath it, only the background shows.
    QRect shown;
    for (int beneath = 1; beneath <= number; ++beneath)
        shown |= bracketBox(beneath);
    const QRect place = picturePlace();
    const QRect right(shown.right() + 1, place.top(), place.right() - shown.right(), place.height());
    const QRect below(place.left(), shown.bottom() + 1, place.width(), place.bottom() - shown.bottom());
    for (const QRect& rest : {right, below})
        if (rest.isValid())
            QCOMPARE(pixelsNear(shot, rest, form1Background, 0), rest.width() * rest.height());
}

void PicturesInWindows::afterFourteenErrorsTheBurstShows()
{
    Form1 window;
    makeErrors(window, 14);
    const QImage shot = render(window);
    const QRect box = bracketBox(6);
    const QRect inside = box.adjusted(1, 1, -1, -1);

    QVERIFY2(distanceToPicture(shot, inside.adjusted(1, 0, 0, 0), QStringLiteral(":/pictures/image6.bmp"), inside) < 12.0,
             "the burst fills the box inside its border");
    QCOMPARE(shot.pixelColor(box.center()), QColor(Qt::white));
    QVERIFY2(pixelsNear(shot, inside, QColor(143, 6, 152), 60) > 100, "the purple of the burst");
    for (const QColor& face : {QColor(241, 252, 66), QColor(246, 128, 184), QColor(148, 5, 165)})
        QCOMPARE(pixelsNear(shot, inside, face, 8), 0);  // the face purple is within 19 of the burst's
    // The thin single-line border: the box's outermost ring is dark.
    for (const QPoint& point : {QPoint(box.right(), box.center().y()), QPoint(box.center().x(), box.top()),
                                QPoint(box.center().x(), box.bottom())})
        QVERIFY2(qGray(shot.pixel(point)) < 64, qPrintable(QStringLiteral("border at %1,%2").arg(point.x()).arg(point.y())));
}

void PicturesInWindows::moreErrorsKeepTheBurst()
{
    Form1 atFourteen;
    makeErrors(atFourteen, 14);
    Form1 atTwenty;
    makeErrors(atTwenty, 20);
    const QRect place = picturePlace();
    QCOMPARE(render(atTwenty).copy(place), render(atFourteen).copy(place));
}

void PicturesInWindows::titlePortraitShowsTheTitleBackgroundAroundIt()
{
    Form2 title;
    const QImage shot = render(title);
    // Form2's Image1 box: (240, 240) twips, 1080 x 1560.
    const QRect box(240 / twipsPerPixel, 240 / twipsPerPixel, 1080 / twipsPerPixel, 1560 / twipsPerPixel);
    const QColor background = shot.pixelColor(0, 0);
    QCOMPARE(shot.pixelColor(box.topLeft()), background);
    QCOMPARE(shot.pixelColor(box.topRight()), background);
    // The figure itself: its face is neither the background nor black or white.
    const QColor face = shot.pixelColor(box.left() + box.width() / 2, box.top() + box.height() * 12 / 32);
    QVERIFY(face != background);
    QVERIFY(face != QColor(Qt::black) && face != QColor(Qt::white));
    QVERIFY2(pixelsNear(shot, box, background, 0) > box.width() * box.height() / 4, "about half is transparent");
}

QTEST_MAIN(PicturesInWindows)
#include "tst_pictures_in_windows.moc"
