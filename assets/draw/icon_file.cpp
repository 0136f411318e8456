/*
 * Turns drawings into the bytes of a Windows icon file, held in memory. toIconImage matches each
 * pixel to a palette index and a transparency flag; encodeIcon then writes a directory followed by
 * one body per image, built by encodeImage. packRows packs both the colour indices and the mask.
 * The sizes and offsets written must agree with the bytes appended, since a reader finds each part
 * by them.
 */
#include "icon_file.h"

#include <QString>
#include <QtEndian>

#include <stdexcept>

namespace tremolanda::draw {
namespace {

// These sizes must equal the bytes written below: the bitmap header is nine 32-bit and two 16-bit
// values, 36 + 4 = 40.
constexpr int bitmapInfoHeaderSize = 40;
constexpr int directorySize = 6;
constexpr int directoryEntrySize = 16;

void put16(QByteArray& out, int value)
{
    const auto v = qToLittleEndian(static_cast<quint16>(value));
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void put32(QByteArray& out, qint64 value)
{
    const auto v = qToLittleEndian(static_cast<quint32>(value));
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Packs one bottom-up bitmap of `bits` per pixel from a value per pixel.
template <typename ValueOf> QByteArray packRows(const IconImage& image, int bits, ValueOf valueOf)
{
    const int stride = rowBytes(image.width, bits);
    // The zero fill is needed twice over: pixels are ORed in, and padding bytes are never touched
    // afterwards.
    QByteArray data(stride * image.height, '\0');
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<unsigned char*>(data.data()) + (image.height - 1 - y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const int bitOffset = x * bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 is shifted by 4 and x =
            // 1 by 0 within the same byte. The depth must divide 8, so that no pixel straddles two
            // bytes.
            const int shift = 8 - bits - bitOffset % 8;
            row[bitOffset / 8] |= static_cast<unsigned char>(valueOf(y * image.width + x) << shift);
        }
    }
    return data;
}

QByteArray encodeImage(const IconImage& image)
{
    QByteArray out;
    const QByteArray colours = packRows(image, image.bitsPerPixel, [&](int i) { return image.indices[i]; });
    const QByteArray mask = packRows(image, 1, [&](int i) { return image.clear[i] ? 1 : 0; });

    put32(out, bitmapInfoHeaderSize);
    put32(out, image.width);
    put32(out, image.height * 2);  // colour bitmap and mask stacked
    put16(out, 1);
    put16(out, image.bitsPerPixel);
    put32(out, 0);  // uncompressed
    put32(out, colours.size() + mask.size());
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // The zero colour count in the header stands for the full 2^bitsPerPixel entries, which
    // toIconImage enforces.
    for (const QRgb colour : image.palette) {
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    out.append(colours);
    out.append(mask);
    return out;
}

}  // namespace

IconImage toIconImage(const QImage& drawing, int bitsPerPixel, const QList<QRgb>& palette)
{
    if (palette.size() != (1 << bitsPerPixel)) {
        throw std::invalid_argument("palette size does not match the depth");
    }
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    IconImage image{argb.width(), argb.height(), bitsPerPixel, palette, {}, {}};
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const bool clear = qAlpha(pixel) == 0;
            // Alpha is forced to opaque before the lookup, so a half-transparent pixel of a
            // palette colour counts as solid. indexOf gives the first match, or -1 when there is
            // none.
            const auto index = clear ? 0 : palette.indexOf(pixel | 0xff000000U);
            if (index < 0) {
                throw std::invalid_argument(QStringLiteral("colour #%1 at %2,%3 is not in the palette")
                                                .arg(pixel, 8, 16, QLatin1Char('0'))
                                                .arg(x)
                                                .arg(y)
                                                .toStdString());
            }
            image.indices.push_back(static_cast<int>(index));
            image.clear.push_back(clear);
        }
    }
    return image;
}

QByteArray encodeIcon(const std::vector<IconImage>& images)
{
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // icon, not cursor
    put16(out, static_cast<int>(images.size()));

    // Bodies are encoded first because the directory entries, which precede them in the file, need
    // their sizes.
    std::vector<QByteArray> bodies;
    bodies.reserve(images.size());
    for (const IconImage& image : images) {
        bodies.push_back(encodeImage(image));
    }

    // Offsets count from the start of the file. With three images the first body starts at 6 + 3 *
    // 16 = 54; if it is a 32-pixel 1-bit image of 40 + 8 + 128 + 128 = 304 bytes, the second
    // starts at 358.
    qint64 offset = directorySize + directoryEntrySize * static_cast<qint64>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        out.append(static_cast<char>(image.width & 0xff));  // 0 stands for 256
        out.append(static_cast<char>(image.height & 0xff));
        out.append(static_cast<char>(image.bitsPerPixel >= 8 ? 0 : 1 << image.bitsPerPixel));
        out.append('\0');
        put16(out, 1);
        put16(out, image.bitsPerPixel);
        put32(out, bodies[i].size());
        put32(out, offset);
        offset += bodies[i].size();
    }
    for (const QByteArray& body : bodies) {
        out.append(body);
    }
    return out;
}

}  // namespace tremolanda::draw
