// Draws every picture and icon of Tremolanda and writes them under the directory given, the same
// bytes on every run. The program embeds the files it writes; it never runs this at start-up.

#include "face_pictures.h"
#include "icon_file.h"
#include "program_icon.h"
#include "title_portrait.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

namespace {

using namespace tremolanda::draw;

// Sides of the hicolor PNGs that desktops look up, as the build lists them.
constexpr std::array hicolorSides{TREMOLANDA_ICON_SIDES};
// The title window enlarges the 32-pixel portrait; this rendering stays crisp past 200 %.
constexpr int largePortraitSide = 256;

// Encodes in memory through a QBuffer that appends to bytes. The format name selects Qt's image
// writer; when save reports failure the exception reaches main, which ends with status 1.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw std::runtime_error("an image could not be encoded");
    }
    return bytes;
}

QImage transparentSquare(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so the fill is what makes the
    // background transparent.
    image.fill(Qt::transparent);
    return image;
}

// A drawing in units of `unitSide`, rendered on a square of `side` pixels.
QImage render(int side, int unitSide, bool smooth, const std::function<void(QPainter&)>& paint, QImage canvas)
{
    QPainter painter(&canvas);
    // Smoothing blends edge colours. The palette icons pass false, because toIconImage accepts
    // only exact palette colours.
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // Painting code keeps its own units whatever the output size: 256 pixels for a 32-unit drawing
    // gives a factor of 8.
    painter.scale(static_cast<double>(side) / unitSide, static_cast<double>(side) / unitSide);
    paint(painter);
    return canvas;
}

// Renders the vector drawing afresh at each scale instead of enlarging pixels: scale 2 paints 120
// units on 240 pixels. The canvas must be white beforehand, and the result is reduced to three
// bytes a pixel without alpha.
QByteArray facePictureBmp(int number, int scale)
{
    const int side = facePictureSide * scale;
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QImage picture
        = render(side, facePictureSide, true, [&](QPainter& p) { paintFacePicture(p, number); }, canvas);
    return encoded(picture.convertToFormat(QImage::Format_RGB888), "BMP");
}

QByteArray titlePortraitIco()
{
    QList<QRgb> palette = portraitColours();
    // An 8-bit IconImage needs exactly 256 entries, so the nine portrait colours are followed by
    // 247 black ones.
    palette.resize(256, qRgb(0, 0, 0));
    const QImage drawing
        = render(portraitSide, portraitSide, false, paintTitlePortrait, transparentSquare(portraitSide));
    return encodeIcon({toIconImage(drawing, 8, palette)});
}

QByteArray titlePortraitPng()
{
    return encoded(render(largePortraitSide, portraitSide, true, paintTitlePortrait,
                          transparentSquare(largePortraitSide)),
                   "PNG");
}

// The detail sets both the layout and the units to scale from, so the two must come from the same
// value. A side of 24 takes the 16-unit drawing at 1.5 times; 48 takes the 32-unit one, also at
// 1.5.
QImage programIcon(int side, bool smooth, IconColours colours)
{
    const IconDetail detail = iconDetailFor(side);
    return render(
        side, iconUnits(detail), smooth, [&](QPainter& p) { paintProgramIcon(p, detail, colours); },
        transparentSquare(side));
}

QByteArray programIconIco()
{
    const QList<QRgb> mono{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Each bit depth must match its palette length: 1 bit with two colours, 4 bits with sixteen.
    return encodeIcon({
        toIconImage(programIcon(32, false, IconColours::Monochrome), 1, mono),
        toIconImage(programIcon(32, false, IconColours::Full), 4, standardPalette16()),
        toIconImage(programIcon(16, false, IconColours::Full), 4, standardPalette16()),
    });
}

void write(const QDir& root, const QString& path, const QByteArray& bytes)
{
    const QString fullPath = root.filePath(path);
    // The result of mkpath is not looked at: if the directory is missing afterwards, opening the
    // file fails and throws.
    QDir().mkpath(QFileInfo(fullPath).path());
    QFile file(fullPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + fullPath.toStdString());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: tremolanda_draw ASSETS_DIRECTORY\n", stderr);
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        for (int number = 1; number <= facePictureCount; ++number) {
            // Each number yields two files. Qt picks the @2x one by its name on high-density
            // screens.
            write(root, QStringLiteral("pictures/image%1.bmp").arg(number), facePictureBmp(number, 1));
            write(root, QStringLiteral("pictures/image%1@2x.bmp").arg(number), facePictureBmp(number, 2));
        }
        write(root, QStringLiteral("pictures/title.ico"), titlePortraitIco());
        write(root, QStringLiteral("pictures/title@2x.png"), titlePortraitPng());
        write(root, QStringLiteral("icons/tremolanda.ico"), programIconIco());
        for (const int side : hicolorSides) {
            // arg replaces both %1 marks, so side 48 gives the directory 48x48.
            write(root, QStringLiteral("icons/hicolor/%1x%1/apps/tremolanda.png").arg(side),
                  encoded(programIcon(side, true, IconColours::Full), "PNG"));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tremolanda_draw: %s\n", error.what());
        return 1;
    }
    return 0;
}
