// The Windows resources: the version record's fixed fields and texts, entry by entry in order, and
// the icon group with its three images. Reads them out of the built executable (path in
// TREMOLANDA_EXE_FILE) where there is one, else out of the .res that windres made of the generated
// tremolanda.rc (path in TREMOLANDA_RES_FILE), and expects the version of the top entry of
// debian/changelog (path in TREMOLANDA_CHANGELOG).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <optional>
#include <utility>

namespace {

constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int rtVersion = 16;

quint16 le16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

quint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

qsizetype alignedTo4(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// A NUL-terminated UTF-16 string at `at`; `at` moves past it.
QString utf16At(const QByteArray& b, qsizetype& at)
{
    QString text;
    while (at + 1 < b.size()) {
        const quint16 unit = le16(b, at);
        at += 2;
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

struct Resource {
    int type = 0;  // numeric types only; the files here use no named types
    QByteArray data;
};

QList<Resource> readRes(const QByteArray& file)
{
    QList<Resource> resources;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const quint32 dataSize = le32(file, at);
        const quint32 headerSize = le32(file, at + 4);
        Resource resource;
        if (le16(file, at + 8) == 0xffff) {
            resource.type = le16(file, at + 10);
        }
        resource.data = file.mid(at + headerSize, dataSize);
        if (dataSize > 0) {  // the file starts with an empty entry
            resources << resource;
        }
        at = alignedTo4(at + headerSize + dataSize);
    }
    return resources;
}

// The resource tree of a PE executable: type, then name, then language, then the data entry.
constexpr quint32 subdirectoryFlag = 0x80000000U;

struct PeImage {
    QByteArray file;
    qsizetype resourceSection = 0;  // file offset of the resource directory
    quint32 resourceRva = 0;
};

std::optional<PeImage> openPe(const QByteArray& file)
{
    if (file.size() < 0x40 || file.left(2) != "MZ") {
        return std::nullopt;
    }
    const qsizetype pe = le32(file, 0x3c);
    if (file.mid(pe, 4) != QByteArray("PE\0\0", 4)) {
        return std::nullopt;
    }
    const quint16 sections = le16(file, pe + 6);
    const quint16 optionalSize = le16(file, pe + 20);
    const qsizetype optional = pe + 24;
    if (le16(file, optional) != 0x20b) {  // PE32+, a 64-bit image
        return std::nullopt;
    }
    const quint32 rva = le32(file, optional + 112 + 2 * 8);  // data directory 2: resources
    for (quint16 i = 0; i < sections; ++i) {
        const qsizetype header = optional + optionalSize + i * 40;
        const quint32 virtualAddress = le32(file, header + 12);
        const quint32 rawSize = le32(file, header + 16);
        if (rva >= virtualAddress && rva < virtualAddress + rawSize) {
            return PeImage{file, le32(file, header + 20) + (rva - virtualAddress), rva};
        }
    }
    return std::nullopt;
}

// The entries of one resource directory: (id, offset of the entry's target within the section).
QList<std::pair<quint32, quint32>> directoryEntries(const PeImage& image, quint32 offset)
{
    const qsizetype at = image.resourceSection + offset;
    const int count = le16(image.file, at + 12) + le16(image.file, at + 14);
    QList<std::pair<quint32, quint32>> entries;
    for (int i = 0; i < count; ++i) {
        entries.append({le32(image.file, at + 16 + i * 8), le32(image.file, at + 20 + i * 8)});
    }
    return entries;
}

QList<Resource> readPe(const PeImage& image)
{
    QList<Resource> resources;
    for (const auto& [type, names] : directoryEntries(image, 0)) {
        for (const auto& [name, languages] : directoryEntries(image, names & ~subdirectoryFlag)) {
            for (const auto& [language, data] : directoryEntries(image, languages & ~subdirectoryFlag)) {
                const qsizetype entry = image.resourceSection + data;
                const quint32 dataRva = le32(image.file, entry);
                const quint32 size = le32(image.file, entry + 4);
                const qsizetype at = image.resourceSection + (dataRva - image.resourceRva);
                resources << Resource{(type & subdirectoryFlag) != 0 ? 0 : int(type),
                                      image.file.mid(at, size)};
            }
        }
    }
    return resources;
}

// A node of a VS_VERSIONINFO tree: key, value (text for wType 1, bytes otherwise) and children.
struct VersionNode {
    QString key;
    int type = 0;
    QByteArray value;
    QList<VersionNode> children;
};

VersionNode readNode(const QByteArray& b, qsizetype start)
{
    VersionNode node;
    const quint16 length = le16(b, start);
    const quint16 valueLength = le16(b, start + 2);
    node.type = le16(b, start + 4);
    qsizetype at = start + 6;
    node.key = utf16At(b, at);
    at = alignedTo4(at);
    const qsizetype valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    node.value = b.mid(at, valueBytes);
    at = alignedTo4(at + valueBytes);
    while (at < start + length) {
        node.children << readNode(b, at);
        at = alignedTo4(at + le16(b, at));
    }
    return node;
}

QString textValue(const VersionNode& node)
{
    QString text;
    for (qsizetype i = 0; i + 1 < node.value.size(); i += 2) {
        const quint16 unit = le16(node.value, i);
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

// The release that the changelog's top entry names, as the version record carries it: four numbers
// in two 32-bit halves, and the text with the minor number in two digits (1.0.0 as "1.00").
struct Release {
    quint32 mostSignificant = 0;
    quint32 leastSignificant = 0;
    QString text;
};

Release topRelease(const QByteArray& changelog)
{
    const QRegularExpression header(QStringLiteral(R"(^tremolanda \((\d+)\.(\d+)\.(\d+)\) )"));
    const QRegularExpressionMatch match = header.match(QString::fromUtf8(changelog));
    if (!match.hasMatch()) {
        return {};
    }
    const quint32 major = match.captured(1).toUInt();
    const quint32 minor = match.captured(2).toUInt();
    const quint32 patch = match.captured(3).toUInt();
    return {(major << 16) | minor, patch << 16,
            QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'))};
}

}  // namespace

class VersionRecord : public QObject {
    Q_OBJECT

    QList<Resource> resources;
    Release release;

    const Resource* find(int type) const
    {
        for (const Resource& r : resources) {
            if (r.type == type) {
                return &r;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase();
    void fixedFields();
    void textsInOrder();
    void translationIsUsEnglishUnicode();
    void iconGroupHasThreeImages();
};

void VersionRecord::initTestCase()
{
    const QString exe = qEnvironmentVariable("TREMOLANDA_EXE_FILE");
    QFile file(exe.isEmpty() ? qEnvironmentVariable("TREMOLANDA_RES_FILE") : exe);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("cannot read " + file.fileName()));
    if (exe.isEmpty()) {
        resources = readRes(file.readAll());
    } else {
        const std::optional<PeImage> image = openPe(file.readAll());
        QVERIFY2(image, "not a 64-bit Windows executable with resources");
        resources = readPe(*image);
    }
    QVERIFY(!resources.isEmpty());

    QFile changelog(qEnvironmentVariable("TREMOLANDA_CHANGELOG"));
    QVERIFY2(changelog.open(QIODevice::ReadOnly), qPrintable("cannot read " + changelog.fileName()));
    release = topRelease(changelog.readAll());
    QVERIFY2(!release.text.isEmpty(), "the changelog's first line names no version");
}

void VersionRecord::fixedFields()
{
    const Resource* version = find(rtVersion);
    QVERIFY(version);
    const VersionNode root = readNode(version->data, 0);
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(root.value.size(), 52);
    const QByteArray& f = root.value;
    QCOMPARE(le32(f, 0), 0xfeef04bdU);  // signature
    QCOMPARE(le32(f, 8), release.mostSignificant);  // file version: major, minor ...
    QCOMPARE(le32(f, 12), release.leastSignificant);  // ... patch, 0
    QCOMPARE(le32(f, 16), release.mostSignificant);  // product version, the same
    QCOMPARE(le32(f, 20), release.leastSignificant);
    QCOMPARE(le32(f, 28), 0U);  // no flags
    QCOMPARE(le32(f, 32), 0x4U);  // VOS__WINDOWS32
    QCOMPARE(le32(f, 36), 0x1U);  // VFT_APP
    QCOMPARE(le32(f, 40), 0U);  // no subtype
    QCOMPARE(le32(f, 44), 0U);  // no date
    QCOMPARE(le32(f, 48), 0U);
}

void VersionRecord::textsInOrder()
{
    const Resource* version = find(rtVersion);
    QVERIFY(version);
    const VersionNode root = readNode(version->data, 0);
    QCOMPARE(root.children.size(), 2);
    const VersionNode& strings = root.children[0];
    QCOMPARE(strings.key, QStringLiteral("StringFileInfo"));
    QCOMPARE(strings.children.size(), 1);
    const VersionNode& table = strings.children[0];
    QCOMPARE(table.key, QStringLiteral("040904B0"));

    QStringList entries;
    for (const VersionNode& entry : table.children) {
        QCOMPARE(entry.type, 1);
        entries << entry.key + '=' + textValue(entry);
    }
    const QStringList expected{
        "CompanyName=XXX",
        "ProductName=Tremolanda",
        "FileVersion=" + release.text,
        "ProductVersion=" + release.text,
        "InternalName=TremoLanda",
        "OriginalFilename=TremoLanda.exe",
    };
    QCOMPARE(entries, expected);
}

void VersionRecord::translationIsUsEnglishUnicode()
{
    const Resource* version = find(rtVersion);
    QVERIFY(version);
    const VersionNode root = readNode(version->data, 0);
    QCOMPARE(root.children.size(), 2);
    const VersionNode& vars = root.children[1];
    QCOMPARE(vars.key, QStringLiteral("VarFileInfo"));
    QCOMPARE(vars.children.size(), 1);
    const VersionNode& translation = vars.children[0];
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.value.size(), 4);
    QCOMPARE(le16(translation.value, 0), 0x0409);
    QCOMPARE(le16(translation.value, 2), 1200);
}

void VersionRecord::iconGroupHasThreeImages()
{
    const Resource* group = find(rtGroupIcon);
    QVERIFY(group);
    QCOMPARE(le16(group->data, 2), 1);  // icon
    QCOMPARE(le16(group->data, 4), 3);
    // Width, height, colours and bits per pixel of each image, as the group lists them.
    QStringList images;
    for (int i = 0; i < 3; ++i) {
        const QByteArray entry = group->data.mid(6 + i * 14, 14);
        images << QStringLiteral("%1x%2 %3 colours %4 bpp")
                      .arg(quint8(entry[0]))
                      .arg(quint8(entry[1]))
                      .arg(quint8(entry[2]))
                      .arg(le16(entry, 6));
    }
    const QStringList expectedImages{"32x32 2 colours 1 bpp", "32x32 16 colours 4 bpp",
                                     "16x16 16 colours 4 bpp"};
    QCOMPARE(images, expectedImages);
    int icons = 0;
    for (const Resource& r : resources) {
        icons += r.type == rtIcon ? 1 : 0;
    }
    QCOMPARE(icons, 3);
}

QTEST_GUILESS_MAIN(VersionRecord)
#include "tst_version_record.moc"
