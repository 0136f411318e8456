#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <vector>

namespace tremolanda::draw {

// One image of an icon file: palette indices plus the transparency mask that Windows keeps beside them.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // 1, 4 or 8
    QList<QRgb> palette;  // exactly 2^bitsPerPixel entries
    std::vector<int> indices;  // row-major from the top, one per pixel
    std::vector<bool> clear;  // true where the pixel is transparent
};

// Maps a drawing to `palette`: transparent pixels become index 0 with the mask bit set, every other
// pixel must carry one of the palette's colours exactly (draw without antialiasing).
IconImage toIconImage(const QImage& drawing, int bitsPerPixel, const QList<QRgb>& palette);

// An .ico file holding `images` in order, each as a palette bitmap with its AND mask.
QByteArray encodeIcon(const std::vector<IconImage>& images);

}  // namespace tremolanda::draw
