// The Windows resources as the resource compiler builds them: the version record's fixed fields and
// texts, entry by entry in order, and the icon group. Reads the .res that windres made of the
// generated tremolanda.rc (path in TREMOLANDA_RES_FILE), and expects the version of the top entry
// of debian/changelog (path in TREMOLANDA_CHANGELOG).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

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
    QFile file(qEnvironmentVariable("TREMOLANDA_RES_FILE"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("cannot read " + file.fileName()));
    resources = readRes(file.readAll());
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
    int icons = 0;
    for (const Resource& r : resources) {
        icons += r.type == rtIcon ? 1 : 0;
    }
    QCOMPARE(icons, 3);
}

QTEST_GUILESS_MAIN(VersionRecord)
#include "tst_version_record.moc"
