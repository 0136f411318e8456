// The embedded pictures and icons, and the desktop's PNG icons: their file headers, what Qt decodes
// from them, and the pixels that tell the pictures apart.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <source_location>

namespace {

// A resource that cannot be opened gives an empty array, which the callers' first size check then
// reports.
QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The caller keeps at + 4 within the array. The offset need not be a multiple of four: the size
// field of a BMP stands at offset 2.
quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Bitmap rows are padded to whole groups of four bytes. 120 pixels of 24 bits are 2880 bits, so 90
// groups or 360 bytes; 16 pixels of one bit need 2 bytes but take 4.
int rowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// The order counts as much as the colours: the icon's stored palettes are compared with this list
// entry by entry, and the cyan the icon test looks for is index 14 here.
QList<QRgb> standardPalette16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// One image of an .ico file as its directory entry and bitmap header describe it.
struct IcoImage {
    int width = 0;
    int height = 0;
    int bits = 0;
    // Holds 1 << bits opaque colours, so each value in indices has an entry.
    QList<QRgb> palette;
    // Pixel (x, y) stands at y * width + x, here and in transparent, so one position serves both
    // lists.
    QList<int> indices;  // top row first
    QList<bool> transparent;  // the AND mask, top row first
};

// Reads an .ico the way Windows lays it out; fails the calling test on any inconsistency.
QList<IcoImage> readIco(const QByteArray& file)
{
    QList<IcoImage> images;
    // The check macros leave the enclosing function with a plain return, which a function
    // returning a list does not allow; hence the void lambda. After a failed check the caller
    // still gets the images completed so far, and the test is already marked as failed.
    [&] {
        QVERIFY(file.size() >= 6);
        QCOMPARE(le16(file, 0), 0);
        QCOMPARE(le16(file, 2), 1);  // an icon, not a cursor
        const int count = le16(file, 4);
        // The first image must start right behind the six header bytes and the 16-byte directory
        // entries: at 54 for three images.
        qsizetype expectedOffset = 6 + 16 * count;
        for (int i = 0; i < count; ++i) {
            const qsizetype entry = 6 + 16 * i;
            IcoImage image;
            image.width = static_cast<unsigned char>(file[entry]);
            image.height = static_cast<unsigned char>(file[entry + 1]);
            const int colourCount = static_cast<unsigned char>(file[entry + 2]);
            QCOMPARE(le16(file, entry + 4), 1);  // planes
            image.bits = le16(file, entry + 6);
            // The directory has one byte for the number of colours, too small for 256, so from 8
            // bits up it holds 0. At 4 bits it must be 16.
            QCOMPARE(colourCount, image.bits >= 8 ? 0 : 1 << image.bits);
            const quint32 size = le32(file, entry + 8);
            const quint32 offset = le32(file, entry + 12);
            // The images must follow one another in directory order without gaps or overlaps, each
            // starting where the one before it ended.
            QCOMPARE(offset, static_cast<quint32>(expectedOffset));
            expectedOffset += size;
            QVERIFY(offset + size <= static_cast<quint32>(file.size()));

            const QByteArray body = file.mid(offset, size);
            QCOMPARE(le32(body, 0), 40U);  // BITMAPINFOHEADER
            QCOMPARE(static_cast<int>(le32(body, 4)), image.width);
            QCOMPARE(static_cast<int>(le32(body, 8)), image.height * 2);  // colours and mask
            QCOMPARE(le16(body, 12), 1);
            QCOMPARE(static_cast<int>(le16(body, 14)), image.bits);
            QCOMPARE(le32(body, 16), 0U);  // uncompressed
            const int paletteSize = 1 << image.bits;
            const int colourBytes = rowBytes(image.width, image.bits) * image.height;
            const int maskBytes = rowBytes(image.width, 1) * image.height;
            // Header, full palette, colour rows and mask rows must account for the whole image. At
            // 32 by 32 with 4 bits that is 40 + 64 + 512 + 128 = 744 bytes.
            QCOMPARE(static_cast<int>(size), 40 + 4 * paletteSize + colourBytes + maskBytes);

            for (int c = 0; c < paletteSize; ++c) {
                const auto* q = reinterpret_cast<const unsigned char*>(body.constData()) + 40 + 4 * c;
                // Palette entries are stored as blue, green, red and an unused byte, so the order
                // is turned round here.
                image.palette << qRgb(q[2], q[1], q[0]);
            }
            const auto* colours
                = reinterpret_cast<const unsigned char*>(body.constData()) + 40 + 4 * paletteSize;
            const auto* mask = colours + colourBytes;
            for (int y = 0; y < image.height; ++y) {
                const int row = image.height - 1 - y;  // stored bottom-up
                for (int x = 0; x < image.width; ++x) {
                    const int bit = x * image.bits;
                    // The leftmost pixel of a byte is in its highest bits. With 4 bits, x = 4
                    // starts at bit 16: byte 2, shifted right by 4. x = 5 starts at bit 20: the
                    // same byte, shifted by 0. This relies on a pixel never straddling two bytes,
                    // which holds for 1, 4 and 8 bits.
                    const int value = colours[row * rowBytes(image.width, image.bits) + bit / 8]
                            >> (8 - image.bits - bit % 8)
                        & ((1 << image.bits) - 1);
                    image.indices << value;
                    // A set mask bit means the background shows through. For x = 10 it is bit 5 of
                    // the row's second byte.
                    image.transparent
                        << ((mask[row * rowBytes(image.width, 1) + x / 8] >> (7 - x % 8) & 1) == 1);
                }
            }
            images << image;
        }
        // The last image must end exactly at the end of the file, with nothing trailing.
        QCOMPARE(static_cast<qsizetype>(expectedOffset), file.size());
    }();
    return images;
}

// Counts by the mask alone, from 0 for fully opaque to 1 for fully transparent, whatever colours
// lie under it.
double transparentShare(const IcoImage& image)
{
    return static_cast<double>(image.transparent.count(true)) / image.transparent.size();
}

}  // namespace

// Qt Test runs the slots by name, and one with a _data partner runs once for each row added there.
// The tests share no members, so each can be run alone.
class PictureFiles : public QObject {
    Q_OBJECT

private slots:
    void bracketPictureIsPlain24BitBmp_data();
    void bracketPictureIsPlain24BitBmp();
    void pixelsTellThePicturesApart_data();
    void pixelsTellThePicturesApart();
    void furiousFacesHaveHairReachingTheTopEdge_data();
    void furiousFacesHaveHairReachingTheTopEdge();
    void highDpiPictureIsTheSameDrawingAtTwiceTheSize_data();
    void highDpiPictureIsTheSameDrawingAtTwiceTheSize();
    void titlePortraitIsOnePaletteImageWithMask();
    void titlePortraitHighDpiIsLargerWithTransparentSurround();
    void programIconHasThreePaletteImagesWithMasks();
    void programIconDecodesWithTransparency();
    void hicolorIcons_data();
    void hicolorIcons();
};

// Gives twelve rows: each of the six pictures at its normal size and at double size, the latter
// under the @2x name.
void PictureFiles::bracketPictureIsPlain24BitBmp_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");
    for (int number = 1; number <= 6; ++number) {
        QTest::addRow("image%d", number) << QStringLiteral(":/pictures/image%1.bmp").arg(number) << 120;
        QTest::addRow("image%d@2x", number) << QStringLiteral(":/pictures/image%1@2x.bmp").arg(number) << 240;
    }
}

void PictureFiles::bracketPictureIsPlain24BitBmp()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    const QByteArray file = resource(path);
    // The two headers take 14 + 40 bytes. Checking this first keeps all the fixed offsets read
    // below inside the file.
    QVERIFY2(file.size() > 54, qPrintable(path));
    QCOMPARE(file.left(2), QByteArray("BM"));
    QCOMPARE(static_cast<qsizetype>(le32(file, 2)), file.size());
    QCOMPARE(le32(file, 10), 54U);  // pixels right after the headers: no palette
    QCOMPARE(le32(file, 14), 40U);
    QCOMPARE(static_cast<int>(le32(file, 18)), side);
    QCOMPARE(static_cast<int>(le32(file, 22)), side);  // positive: bottom-up rows
    QCOMPARE(le16(file, 26), 1);
    QCOMPARE(le16(file, 28), 24);
    QCOMPARE(le32(file, 30), 0U);  // BI_RGB, uncompressed
    QCOMPARE(le32(file, 46), 0U);  // no colour table
    // The padded rows must fill the rest of the file exactly: 54 + 360 * 120 = 43254 bytes for the
    // small size, 54 + 720 * 240 = 172854 for the large one.
    QCOMPARE(file.size(), 54 + rowBytes(side, 24) * side);

    // So far only raw bytes were checked; from here on it is what Qt's own decoder makes of them.
    const QImage image(path);
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(!image.hasAlphaChannel());
}

// One probe: a pixel of image<number>.bmp and its colour. Each row keeps the line it is written on,
// so that a failure points at the row, and names the point, rather than at the shared comparison.
namespace {

// The default argument is evaluated where addProbe is called, so it holds the line of the row.
// Calling it through another helper would record the helper's line instead. The values must be
// streamed in the order in which the columns were added.
void addProbe(const QByteArray& name, int number, QPoint point, QColor colour,
              std::source_location where = std::source_location::current())
{
    QTest::newRow(name.constData()) << number << point << colour << static_cast<int>(where.line());
}

}  // namespace

void PictureFiles::pixelsTellThePicturesApart_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("line");

    const QColor white(255, 255, 255);
    const QColor yellow(241, 252, 66);
    const QColor blue(1, 106, 225);
    for (int number = 1; number <= 6; ++number) {
        // Row names carry the picture's number, so that the rows repeated for all six stay
        // distinct.
        const auto name = [number](const char* what) {
            return QStringLiteral("image%1 %2").arg(number).arg(what).toUtf8();
        };
        // The three corners are white in all six pictures, so these 18 rows pin down the common
        // background; the rows after the loop are the ones that tell the pictures apart.
        addProbe(name("white lower right corner"), number, {117, 117}, white);
        addProbe(name("white lower left corner"), number, {2, 117}, white);
        addProbe(name("white upper right corner"), number, {117, 2}, white);
    }
    // The faces' centre, (56, 47), lies between the eyes, clear of every feature.
    addProbe("image1 yellow face", 1, {56, 47}, yellow);
    addProbe("image1 blue eye", 1, {39, 45}, blue);
    addProbe("image1 blue nose", 1, {56, 60}, blue);
    // The mouths, where they differ: the smile's thick blue stroke at (56, 85), the cross face's flat
    // dark line, the clenched teeth's outline, the furious zigzag.
    addProbe("image1 smile in its own blue", 1, {56, 85}, QColor(0, 59, 250));
    // Together with the rows around it this separates image1 from image2: (56, 80) is face in the
    // first and mouth in the second, while (56, 85) is smile in the first and smudge in the
    // second.
    addProbe("image1 face above the smile, where image2's mouth runs", 1, {56, 80}, yellow);
    addProbe("image2 dark blue mouth line", 2, {56, 80}, QColor(3, 56, 189));
    addProbe("image2 smudge, no smile, below its mouth", 2, {56, 85}, QColor(252, 255, 17));
    addProbe("image3 outline of the teeth", 3, {60, 82}, QColor(53, 77, 253));
    addProbe("image4 zigzag mouth", 4, {56, 85}, blue);
    addProbe("image4 hair reaching the top edge", 4, {11, 0}, QColor(0, 41, 250));
    addProbe("image2 yellow face", 2, {56, 47}, yellow);
    addProbe("image2 brighter smudge under the mouth", 2, {50, 88}, QColor(252, 255, 17));
    addProbe("image3 yellow face", 3, {56, 47}, yellow);
    addProbe("image3 white teeth", 3, {35, 78}, white);
    addProbe("image3 yellow-green smudge below the teeth", 3, {56, 94}, QColor(224, 238, 0));
    // At this one point images 1 to 3 are yellow, image4 is pink and image5 purple, so a mix-up
    // between these groups shows here at once.
    addProbe("image4 pink face", 4, {56, 47}, QColor(246, 128, 184));
    addProbe("image5 purple face", 5, {56, 47}, QColor(148, 5, 165));
    addProbe("image6 no face at the centre", 6, {56, 40}, white);
    addProbe("image6 purple stem of the P", 6, {25, 56}, QColor(143, 6, 152));
}

void PictureFiles::pixelsTellThePicturesApart()
{
    QFETCH(int, number);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QFETCH(int, line);
    const QImage image(QStringLiteral(":/pictures/image%1.bmp").arg(number));
    QVERIFY(!image.isNull());
    // Reported at the row's own line: the point and the colour stand there.
    const QByteArray probed
        = QStringLiteral("pixel (%1, %2) of image%3.bmp").arg(point.x()).arg(point.y()).arg(number).toUtf8();
    // QCOMPARE would report its own line, so the function behind it is called with the row's line
    // instead. It records the failure itself and returns false; leaving the test is then up to the
    // caller.
    if (!QTest::qCompare(image.pixelColor(point), colour, probed.constData(), "the row's colour", __FILE__,
                         line)) {
        return;
    }
}

void PictureFiles::furiousFacesHaveHairReachingTheTopEdge_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hair");
    // The counterexample: without it, a count that came out high for every picture would still
    // pass.
    QTest::newRow("image3 has none") << 3 << false;
    QTest::newRow("image4 has hair") << 4 << true;
    QTest::newRow("image5 has hair") << 5 << true;
}

void PictureFiles::furiousFacesHaveHairReachingTheTopEdge()
{
    QFETCH(int, number);
    QFETCH(bool, hair);
    const QImage image(QStringLiteral(":/pictures/image%1.bmp").arg(number));
    int bluePixels = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, 0);
        // Takes in a range of blues rather than one colour. The hair's (0, 41, 250) counts; white
        // fails on red, and the purple (148, 5, 165) fails on both blue and red.
        bluePixels += (c.blue() > 200 && c.red() < 120 && c.green() < 150) ? 1 : 0;
    }
    // Up to five blue pixels in the top row still count as no hair; six are enough.
    QCOMPARE(bluePixels > 5, hair);
}

void PictureFiles::highDpiPictureIsTheSameDrawingAtTwiceTheSize_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 6; ++number) {
        QTest::addRow("image%d", number) << number;
    }
}

void PictureFiles::highDpiPictureIsTheSameDrawingAtTwiceTheSize()
{
    QFETCH(int, number);
    const QImage single(QStringLiteral(":/pictures/image%1.bmp").arg(number));
    // The large picture is brought down to the small one's size with smoothing, so that the two
    // can be compared pixel by pixel.
    const QImage twice = QImage(QStringLiteral(":/pictures/image%1@2x.bmp").arg(number))
                             .scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Same picture up to antialiasing: compare the mean difference, not single pixels.
    qint64 difference = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QColor a = single.pixelColor(x, y);
            const QColor b = twice.pixelColor(x, y);
            // Each pixel adds the differences of its three channels, from 0 for equal colours up
            // to 765 for black against white.
            difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                + std::abs(a.blue() - b.blue());
        }
    }
    // With 120 by 120 pixels the divisor is 14400 and the division drops the remainder, so the
    // total must stay below 115200. The failure message shows that total, not the mean.
    QVERIFY2(difference / (single.width() * single.height()) < 8, qPrintable(QString::number(difference)));
}

void PictureFiles::titlePortraitIsOnePaletteImageWithMask()
{
    // readIco has already checked the file's layout; what follows checks what this particular icon
    // contains.
    const QList<IcoImage> images = readIco(resource(QStringLiteral(":/pictures/title.ico")));
    QCOMPARE(images.size(), 1);
    const IcoImage& portrait = images.front();
    QCOMPARE(portrait.width, 32);
    QCOMPARE(portrait.height, 32);
    QCOMPARE(portrait.bits, 8);
    QCOMPARE(portrait.palette.size(), 256);

    // Gathers the palette positions used by visible pixels. Masked pixels are left out, as their
    // black would otherwise count as part of the drawing.
    QSet<int> used;
    for (qsizetype i = 0; i < portrait.indices.size(); ++i) {
        if (!portrait.transparent[i]) {
            used.insert(portrait.indices[i]);
        }
    }
    // Counts positions, not colours: two palette entries of the same colour would count twice.
    QCOMPARE(used.size(), 9);
    const double share = transparentShare(portrait);
    // Of the 1024 pixels, 359 to 665 may be transparent. An inverted mask can still fall in that
    // range, which is why single pixels are checked as well further down.
    QVERIFY2(share > 0.35 && share < 0.65, qPrintable(QString::number(share)));
    // Masked pixels are black in the colour bitmap, so the AND/XOR drawing leaves the background.
    for (qsizetype i = 0; i < portrait.indices.size(); ++i) {
        if (portrait.transparent[i]) {
            QCOMPARE(portrait.palette[portrait.indices[i]], qRgb(0, 0, 0));
        }
    }

    // The same file through Qt's decoder, which must turn the mask into alpha: clear at both top
    // corners, opaque within the figure.
    const QImage decoded(QStringLiteral(":/pictures/title.ico"));
    QCOMPARE(decoded.size(), QSize(32, 32));
    QVERIFY(decoded.hasAlphaChannel());
    QCOMPARE(qAlpha(decoded.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(decoded.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(decoded.pixel(16, 12)), 255);  // the face
    QCOMPARE(qAlpha(decoded.pixel(16, 30)), 255);  // the shoulders
}

void PictureFiles::titlePortraitHighDpiIsLargerWithTransparentSurround()
{
    const QImage large(QStringLiteral(":/pictures/title@2x.png"));
    // At least twice the 32 pixels of the icon; a larger drawing is accepted too, as long as it is
    // square.
    QVERIFY(large.width() >= 64);
    QCOMPARE(large.width(), large.height());
    QVERIFY(large.hasAlphaChannel());
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
    // The face point (16, 12) of the 32-pixel icon, scaled to this size: at 64 pixels it is (32,
    // 24).
    QCOMPARE(qAlpha(large.pixel(large.width() / 2, large.height() * 12 / 32)), 255);
}

void PictureFiles::programIconHasThreePaletteImagesWithMasks()
{
    const QList<IcoImage> images = readIco(resource(QStringLiteral(":/icons/tremolanda.ico")));
    QCOMPARE(images.size(), 3);
    // Sizes and depths are matched by position, so the images must stand in the file in this
    // order: 32 by 32 in two colours, 32 by 32 in sixteen, then 16 by 16 in sixteen.
    const QList<QSize> sizes{{32, 32}, {32, 32}, {16, 16}};
    const QList<int> depths{1, 4, 4};
    for (int i = 0; i < 3; ++i) {
        const IcoImage& image = images[i];
        QCOMPARE(QSize(image.width, image.height), sizes[i]);
        QCOMPARE(image.bits, depths[i]);
        const double share = transparentShare(image);
        // Allows 103 to 614 transparent pixels at 32 by 32, and 26 to 153 at 16 by 16.
        QVERIFY2(share > 0.1 && share < 0.6, qPrintable(QString::number(share)));
        QVERIFY(image.transparent.front());  // the top left corner is outside the page
    }
    QCOMPARE(images[0].palette, QList<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    QCOMPARE(images[1].palette, standardPalette16());
    QCOMPARE(images[2].palette, standardPalette16());
    constexpr int cyan = 14;
    // Starts at the second image, since the first has only black and white to draw with.
    for (int i = 1; i < 3; ++i) {
        QVERIFY2(images[i].indices.contains(cyan), "the title strip is cyan");
    }
}

void PictureFiles::programIconDecodesWithTransparency()
{
    QImageReader reader(QStringLiteral(":/icons/tremolanda.ico"));
    QCOMPARE(reader.imageCount(), 3);
    int seen = 0;
    // Reads before moving on, so that the first image is included; the loop ends when there is no
    // next image to jump to.
    do {
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // A point in the lower middle, scaled with the image: (16, 24) at 32 pixels and (8, 12) at
        // 16.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() * 3 / 4), QColor(255, 255, 255));
        ++seen;
    } while (reader.jumpToNextImage());
    // The count announced by the reader was checked at the start; this makes sure that as many
    // could really be reached and decoded.
    QCOMPARE(seen, 3);
}

void PictureFiles::hicolorIcons_data()
{
    QTest::addColumn<int>("side");
    // The macro has to expand to a comma-separated list of whole numbers, one for each icon size.
    for (const int side : {TREMOLANDA_ICON_SIDES}) {
        QTest::addRow("%dx%d", side, side) << side;
    }
}

void PictureFiles::hicolorIcons()
{
    QFETCH(int, side);
    // These icons are read from the assets folder on disk, not from the embedded resources. The
    // single argument fills both places, so 48 gives the folder 48x48.
    const QString path
        = QStringLiteral(TREMOLANDA_ASSETS_DIR "/icons/hicolor/%1x%1/apps/tremolanda.png").arg(side);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The probe moves with the size: (8, 10) at 16 pixels, (24, 30) at 48.
    QCOMPARE(image.pixelColor(side / 2, side * 5 / 8), QColor(255, 255, 255));  // the blank page
    // In colour, as the desktop shows it: the cyan title strip along the page's top edge.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    int cyan = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Only pure, opaque cyan counts; pixels blended with their neighbours at the strip's
            // edge do not.
            cyan += pixels.pixelColor(x, y) == QColor(0, 255, 255) ? 1 : 0;
        }
    }
    // The minimum grows with the icon: 4 pixels at a side of 16, 64 at 256.
    QVERIFY2(cyan >= side / 4, qPrintable(QStringLiteral("%1 cyan pixels").arg(cyan)));
}

// Runs without a GUI application and so needs no display. The tests must therefore keep to QImage;
// QPixmap needs a GUI application.
QTEST_GUILESS_MAIN(PictureFiles)
#include "tst_picture_files.moc"
