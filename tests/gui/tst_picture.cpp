// Pictures fill their boxes exactly, whatever the boxes' proportions; a missing picture
// leaves the background; a denser variant serves screens above one device pixel per pixel.
#include "controls/picture.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace tremolanda;

namespace {

const QColor topLeft(255, 0, 0);
const QColor topRight(0, 0, 255);
const QColor bottomLeft(0, 160, 0);
const QColor bottomRight(255, 255, 0);
const QColor background(0, 128, 128);

// A 120 x 120 bitmap in four coloured quarters, like the bracket pictures' size.
QString writeQuarters(const QTemporaryDir& folder, const QString& name, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = side / 2;
    painter.fillRect(0, 0, half, half, topLeft);
    painter.fillRect(half, 0, side - half, half, topRight);
    painter.fillRect(0, half, half, side - half, bottomLeft);
    painter.fillRect(half, half, side - half, side - half, bottomRight);
    painter.end();
    const QString path = folder.filePath(name);
    image.save(path, "BMP");
    return path;
}

// The colour at a point in pixels of the box, whatever the screen's density.
QColor at(const QImage& drawn, int x, int y)
{
    const qreal ratio = drawn.devicePixelRatio();
    return drawn.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

QImage render(Picture& picture, QSize size)
{
    QWidget parent;
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, background);
    parent.setPalette(colours);
    parent.setAutoFillBackground(true);
    parent.resize(size + QSize(20, 20));
    picture.setParent(&parent);
    picture.setGeometry(QRect(QPoint(10, 10), size));
    parent.show();
    const QImage drawn = parent.grab(QRect(QPoint(10, 10), size)).toImage();
    picture.setParent(nullptr);
    return drawn;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fillsItsBox_data();
    void fillsItsBox();
    void missingPictureDrawsNothing();
    void transparentPixelsShowTheBackground();
    void densePictureOnDenseScreens();
    void uppermostPictureAloneInItsBox();
    void windowsCarryTheirPictures_data();
    void windowsCarryTheirPictures();

private:
    QTemporaryDir folder_;
    QString quarters_;
};

void PictureTest::initTestCase()
{
    testing::filterOffscreenNoise();
    QVERIFY(folder_.isValid());
    quarters_ = writeQuarters(folder_, "quarters.bmp", 120);
}

void PictureTest::fillsItsBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("border");
    QTest::addRow("square box smaller than the bitmap (Image1)") << QSize(88, 88) << false;
    QTest::addRow("box wider than high (Image5)") << QSize(95, 88) << false;
    QTest::addRow("bordered box wider than high (Image6)") << QSize(93, 88) << true;
    QTest::addRow("box clearly higher than wide (the portrait)") << QSize(72, 104) << false;
}

void PictureTest::fillsItsBox()
{
    QFETCH(QSize, box);
    QFETCH(bool, border);
    Picture picture(quarters_, QString(), border, nullptr);
    const QImage drawn = render(picture, box);
    const int w = box.width();
    const int h = box.height();
    const int inset = border ? 1 : 0;
    // The corners of the box, and the quarters meeting at its middle: scaled, not cut or padded.
    QCOMPARE(at(drawn, inset, inset), topLeft);
    QCOMPARE(at(drawn, w - 1 - inset, inset), topRight);
    QCOMPARE(at(drawn, inset, h - 1 - inset), bottomLeft);
    QCOMPARE(at(drawn, w - 1 - inset, h - 1 - inset), bottomRight);
    QCOMPARE(at(drawn, w / 2 - 2, h / 2 - 2), topLeft);
    QCOMPARE(at(drawn, w / 2 + 2, h / 2 + 2), bottomRight);
    if (border) {
        QCOMPARE(at(drawn, 0, 0), QColor(Qt::black));
        QCOMPARE(at(drawn, w - 1, h / 2), QColor(Qt::black));
        QCOMPARE(at(drawn, w / 2, h - 1), QColor(Qt::black));
    }
}

void PictureTest::missingPictureDrawsNothing()
{
    Picture picture(folder_.filePath("absent.bmp"), folder_.filePath("absent@2x.bmp"), false, nullptr);
    QVERIFY(!picture.hasPicture());
    const QImage drawn = render(picture, QSize(88, 88));
    QCOMPARE(at(drawn, 0, 0), background);
    QCOMPARE(at(drawn, 44, 44), background);
}

void PictureTest::transparentPixelsShowTheBackground()
{
    QImage portrait(32, 32, QImage::Format_ARGB32);
    portrait.fill(Qt::transparent);
    QPainter painter(&portrait);
    painter.fillRect(8, 0, 16, 32, topLeft);
    painter.end();
    const QString path = folder_.filePath("portrait.png");
    QVERIFY(portrait.save(path));
    Picture picture(path, QString(), false, nullptr);
    const QImage drawn = render(picture, QSize(72, 104));
    QCOMPARE(at(drawn, 2, 50), background);
    QCOMPARE(at(drawn, 36, 50), topLeft);
    QCOMPARE(at(drawn, 69, 50), background);
}

// Run once as is and once with QT_SCALE_FACTOR=2: whichever the screen, the fitting variant.
void PictureTest::densePictureOnDenseScreens()
{
    QImage dense(240, 240, QImage::Format_RGB32);
    dense.fill(Qt::magenta);
    const QString densePath = folder_.filePath("quarters@2x.bmp");
    QVERIFY(dense.save(densePath, "BMP"));
    Picture picture(quarters_, densePath, false, nullptr);
    const QImage drawn = render(picture, QSize(88, 88));
    const bool denseScreen = drawn.devicePixelRatio() > 1.0;
    QCOMPARE(at(drawn, 2, 2), denseScreen ? QColor(Qt::magenta) : topLeft);
}

// Run also at 150 % and 200 %: with all six shown, the burst's box holds its single-line border,
// whole, and its own picture; nothing of the faces beneath shows between the two.
void PictureTest::uppermostPictureAloneInItsBox()
{
#ifndef TREMOLANDA_PICTURES_BUILT_IN
    QSKIP("the pictures are not built into this program yet");
#endif
    Form1 window;
    for (int n = 1; n <= 6; ++n) {
        window.findChild<Picture*>(QStringLiteral("Image%1").arg(n))->show();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect box = window.findChild<Picture*>(QStringLiteral("Image6"))->geometry();
    const QImage drawn = window.grab(box).toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const int edge = static_cast<int>(std::ceil(ratio));  // device pixels of border, and of what may touch it
    const QColor black(Qt::black);
    // The box's leftmost pixel lies behind Text1: the border shows on the other three sides.
    const int hidden = static_cast<int>(std::lround(ratio));
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = hidden; x < drawn.width(); ++x) {
            const int depth = std::min({y, drawn.width() - 1 - x, drawn.height() - 1 - y});
            const QColor colour = drawn.pixelColor(x, y);
            if (depth == 0) {
                QVERIFY2(colour == black, qPrintable(QStringLiteral("border broken at %1,%2").arg(x).arg(y)));
            } else if (depth <= edge) {
                const bool white = colour.red() > 230 && colour.green() > 230 && colour.blue() > 230;
                QVERIFY2(colour == black || white,
                         qPrintable(QStringLiteral("%1 shows at %2,%3 between the border and the picture")
                                        .arg(colour.name())
                                        .arg(x)
                                        .arg(y)));
            }
        }
    }
}

void PictureTest::windowsCarryTheirPictures_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("name");
    for (int n = 1; n <= 6; ++n) {
        QTest::addRow("Image%d of the exercise window", n) << true << QStringLiteral("Image%1").arg(n);
    }
    QTest::addRow("portrait of the title window") << false << "Image1";
}

// Once the pictures are built into the program, every picture control finds its own.

void PictureTest::windowsCarryTheirPictures()
{
    QFETCH(bool, exercise);
    QFETCH(QString, name);
    Form2 title;
    Form1 main;
    QWidget& window = exercise ? static_cast<QWidget&>(main) : title;
    auto* picture = window.findChild<Picture*>(name);
    QVERIFY(picture != nullptr);
    QVERIFY(picture->hasPicture());
    QVERIFY(!window.windowIcon().isNull());
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
