// The pictures as the pupil sees them: Form1 and Form2 rendered through QWidget::grab(), read at
// the place of the bracket pictures and of the title portrait. Runs at any device pixel ratio: at
// 200 % the windows must draw the pictures' 2x variants.

#include "forms/form1.h"
#include "forms/form2.h"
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
constexpr std::array<QSize, 6> bracketBoxTwips{
    {{1320, 1320}, {1335, 1335}, {1320, 1320}, {1335, 1335}, {1425, 1320}, {1395, 1320}}};

QRect bracketBox(int number)
{
    const QSize twips = bracketBoxTwips.at(static_cast<std::size_t>(number - 1));
    return {8520 / twipsPerPixel, 2760 / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// Every bracket box together; Text1 covers its leftmost pixel column, so that column is left out.
QRect picturePlace()
{
    QRect all;
    for (int number = 1; number <= 6; ++number) {
        all |= bracketBox(number);
    }
    return all.adjusted(1, 0, 0, 0);
}

// A rendered window in device pixels, with the ratio of device pixels to layout pixels.
struct Shot {
    QImage image;
    int scale = 1;

    QRect device(const QRect& r) const
    {
        return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
    }
};

Shot render(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    const QPixmap grabbed = window.grab();
    return {grabbed.toImage().convertToFormat(QImage::Format_RGB32), qRound(grabbed.devicePixelRatio())};
}

// The stored picture that a window at `scale` should draw.
QString bracketPicture(int number, int scale)
{
    return scale > 1 ? QStringLiteral(":/pictures/image%1@2x.bmp").arg(number)
                     : QStringLiteral(":/pictures/image%1.bmp").arg(number);
}

// Presses through the drill, every answer wrong, until `errors` answers have been judged.
void makeErrors(Form1& window, int errors)
{
    const auto& steps = tremolanda::expected::steps;
    for (int i = 0; i < errors; ++i) {
        tremolanda::testing::answerStep(window, steps[static_cast<std::size_t>(i)], false);
    }
    QCOMPARE(window.drill().errorCount(), errors);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour distance between `area` of `shot` and the picture stretched over `box` (layout pixels).
double distanceToPicture(const Shot& shot, const QRect& area, const QString& picture, const QRect& box)
{
    const QRect deviceBox = shot.device(box);
    const QRect deviceArea = shot.device(area);
    const QImage stretched = QImage(picture)
                                 .scaled(deviceBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = deviceArea.top(); y <= deviceArea.bottom(); ++y) {
        for (int x = deviceArea.left(); x <= deviceArea.right(); ++x) {
            total += channelDistance(shot.image.pixel(x, y),
                                     stretched.pixel(x - deviceBox.left(), y - deviceBox.top()));
        }
    }
    return static_cast<double>(total) / (deviceArea.width() * deviceArea.height());
}

// How many device pixels of `area` (layout pixels) are close to `colour`.
int pixelsNear(const Shot& shot, const QRect& area, const QColor& colour, int tolerance)
{
    const QRect deviceArea = shot.device(area);
    int count = 0;
    for (int y = deviceArea.top(); y <= deviceArea.bottom(); ++y) {
        for (int x = deviceArea.left(); x <= deviceArea.right(); ++x) {
            count += channelDistance(shot.image.pixel(x, y), colour.rgb()) <= tolerance ? 1 : 0;
        }
    }
    return count;
}

int devicePixels(const Shot& shot, const QRect& area)
{
    return shot.device(area).width() * shot.device(area).height();
}

QColor colourAt(const Shot& shot, const QPoint& point) { return shot.image.pixelColor(point * shot.scale); }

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
    const Shot shot = render(window);
    const QRect place = picturePlace();
    QCOMPARE(pixelsNear(shot, place, form1Background, 0), devicePixels(shot, place));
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
    const Shot shot = render(window);
    const QRect box = bracketBox(number);
    const QRect seen = box.adjusted(1, 0, 0, 0);  // Text1 covers the first column

    // Edge to edge: the picture's white margin reaches the box's last device column and row.
    const QRect deviceBox = shot.device(box);
    QCOMPARE(shot.image.pixelColor(deviceBox.bottomRight()), QColor(Qt::white));
    QCOMPARE(shot.image.pixelColor(deviceBox.left() + shot.scale, deviceBox.bottom()), QColor(Qt::white));
    QVERIFY2(distanceToPicture(shot, seen, bracketPicture(number, shot.scale), box) < 12.0,
             "the box shows its own picture, stretched");
    if (number > 1) {
        QVERIFY2(distanceToPicture(shot, seen, bracketPicture(number - 1, shot.scale), box) > 20.0,
                 "not the picture of the bracket before");
    }
    // Crisp at 200 %: closer to the 2x drawing than to the 1x picture enlarged.
    if (shot.scale > 1) {
        const double fromDense = distanceToPicture(shot, seen, bracketPicture(number, 2), box);
        const double fromEnlarged = distanceToPicture(shot, seen, bracketPicture(number, 1), box);
        QVERIFY2(fromDense < fromEnlarged * 0.7,
                 qPrintable(QStringLiteral("%1 against %2").arg(fromDense).arg(fromEnlarged)));
    }
    // Beyond this picture and the strips of the pictures beneath it, only the background shows.
    QRect shown;
    for (int beneath = 1; beneath <= number; ++beneath) {
        shown |= bracketBox(beneath);
    }
    const QRect place = picturePlace();
    const QRect right(shown.right() + 1, place.top(), place.right() - shown.right(), place.height());
    const QRect below(place.left(), shown.bottom() + 1, place.width(), place.bottom() - shown.bottom());
    for (const QRect& rest : {right, below}) {
        if (rest.isValid()) {
            QCOMPARE(pixelsNear(shot, rest, form1Background, 0), devicePixels(shot, rest));
        }
    }
}

void PicturesInWindows::afterFourteenErrorsTheBurstShows()
{
    Form1 window;
    makeErrors(window, 14);
    const Shot shot = render(window);
    const QRect box = bracketBox(6);
    const QRect inside = box.adjusted(1, 1, -1, -1);

    QVERIFY2(distanceToPicture(shot, inside.adjusted(1, 0, 0, 0), bracketPicture(6, shot.scale), inside)
                 < 12.0,
             "the burst fills the box inside its border");
    QCOMPARE(colourAt(shot, box.center()), QColor(Qt::white));
    QVERIFY2(pixelsNear(shot, inside, QColor(143, 6, 152), 60) > 100, "the purple of the burst");
    for (const QColor& face : {QColor(241, 252, 66), QColor(246, 128, 184), QColor(148, 5, 165)}) {
        QCOMPARE(pixelsNear(shot, inside, face, 8), 0);  // the face purple is within 19 of the burst's
    }
    // The thin single-line border runs within the box's outermost layout pixel on each side.
    const QRect edges[] = {QRect(box.right(), box.top() + 2, 1, box.height() - 4),
                           QRect(box.left() + 2, box.top(), box.width() - 4, 1),
                           QRect(box.left() + 2, box.bottom(), box.width() - 4, 1)};
    for (const QRect& edge : edges) {
        const QRect device = shot.device(edge);
        const bool vertical = edge.width() == 1;
        int darkLines = 0;
        for (int line = 0; line < shot.scale; ++line) {
            const QRect one = vertical ? QRect(device.left() + line, device.top(), 1, device.height())
                                       : QRect(device.left(), device.top() + line, device.width(), 1);
            int dark = 0;
            for (int y = one.top(); y <= one.bottom(); ++y) {
                for (int x = one.left(); x <= one.right(); ++x) {
                    dark += qGray(shot.image.pixel(x, y)) < 64 ? 1 : 0;
                }
            }
            darkLines += dark == one.width() * one.height() ? 1 : 0;
        }
        QVERIFY2(darkLines > 0,
                 qPrintable(QStringLiteral("no border line at %1,%2").arg(edge.x()).arg(edge.y())));
    }
}

void PicturesInWindows::moreErrorsKeepTheBurst()
{
    Form1 atFourteen;
    makeErrors(atFourteen, 14);
    Form1 atTwenty;
    makeErrors(atTwenty, 20);
    const Shot fourteen = render(atFourteen);
    const Shot twenty = render(atTwenty);
    const QRect place = fourteen.device(picturePlace());
    QCOMPARE(twenty.image.copy(place), fourteen.image.copy(place));
}

void PicturesInWindows::titlePortraitShowsTheTitleBackgroundAroundIt()
{
    Form2 title;
    const Shot shot = render(title);
    // Form2's Image1 box: (240, 240) twips, 1080 x 1560.
    const QRect box(240 / twipsPerPixel, 240 / twipsPerPixel, 1080 / twipsPerPixel, 1560 / twipsPerPixel);
    const QColor background = shot.image.pixelColor(0, 0);
    const QRect deviceBox = shot.device(box);
    QCOMPARE(shot.image.pixelColor(deviceBox.topLeft()), background);
    QCOMPARE(shot.image.pixelColor(deviceBox.topRight()), background);
    // The figure itself: its face is neither the background nor black or white.
    const QColor face
        = colourAt(shot, QPoint(box.left() + box.width() / 2, box.top() + box.height() * 12 / 32));
    QVERIFY(face != background);
    QVERIFY(face != QColor(Qt::black) && face != QColor(Qt::white));
    QVERIFY2(pixelsNear(shot, box, background, 0) > devicePixels(shot, box) / 4, "about half is transparent");
}

QTEST_MAIN(PicturesInWindows)
#include "tst_pictures_in_forms.moc"
