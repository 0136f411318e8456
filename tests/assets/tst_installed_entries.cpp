// What the installed desktop entry and AppStream metadata say, checked against the installed tree:
// the program that Exec names is installed, the icon resolves, the program runs without a terminal,
// and the metadata's launchable, the desktop file and the program's own desktop file name agree.
// TREMOLANDA_INSTALLED_PREFIX is the tree's prefix (a `cmake --install` prefix, or the package's
// /usr unpacked); TREMOLANDA_CHANGELOG is debian/changelog, whose top entry is the newest release.

#include "tremolanda_version.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
        } else if (inGroup && line.contains('=') && !line.startsWith('#')) {
            const qsizetype at = line.indexOf('=');
            keys.insert(line.left(at).trimmed(), line.mid(at + 1).trimmed());
        }
    }
    return keys;
}

struct Metainfo {
    QString id;
    QString launchable;
    QString launchableType;
    QString binary;
    QStringList summaryLanguages;  // "" for the untagged base
    QString firstReleaseVersion;
    QString firstReleaseDate;
};

Metainfo readMetainfo(const QString& path)
{
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return info;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("id") && info.id.isEmpty()) {
            info.id = xml.readElementText();
        } else if (name == QLatin1String("launchable")) {
            info.launchableType = xml.attributes().value("type").toString();
            info.launchable = xml.readElementText();
        } else if (name == QLatin1String("summary")) {
            info.summaryLanguages << xml.attributes().value("xml:lang").toString();
        } else if (name == QLatin1String("binary")) {
            info.binary = xml.readElementText();
        } else if (name == QLatin1String("release") && info.firstReleaseVersion.isEmpty()) {
            info.firstReleaseVersion = xml.attributes().value("version").toString();
            info.firstReleaseDate = xml.attributes().value("date").toString();
        }
    }
    return info;
}

// The only file of `folder` whose name ends in `suffix`, or an empty string.
QString onlyFile(const QString& folder, const QString& suffix)
{
    const QStringList found = QDir(folder).entryList({"*" + suffix}, QDir::Files);
    return found.size() == 1 ? folder + '/' + found.first() : QString();
}

}  // namespace

class InstalledEntries : public QObject {
    Q_OBJECT

    QString prefix;
    QString desktopPath;
    QHash<QString, QString> entry;
    Metainfo metainfo;

private slots:
    void initTestCase();
    void execNamesTheInstalledProgram();
    void runsWithoutTerminal();
    void iconResolvesToInstalledIcons();
    void iconResolvesToInstalledIcons_data();
    void translatedToItalian();
    void launchableDesktopFileAndProgramAgree();
    void newestReleaseIsTheChangelogs();
};

void InstalledEntries::initTestCase()
{
    prefix = qEnvironmentVariable("TREMOLANDA_INSTALLED_PREFIX");
    QVERIFY2(QFileInfo(prefix).isDir(), qPrintable("no installed tree at " + prefix));
    desktopPath = onlyFile(prefix + "/share/applications", ".desktop");
    QVERIFY2(!desktopPath.isEmpty(), "expected exactly one desktop entry in share/applications");
    entry = readDesktopEntry(desktopPath);
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    const QString metainfoPath = onlyFile(prefix + "/share/metainfo", ".metainfo.xml");
    QVERIFY2(!metainfoPath.isEmpty(), "expected exactly one metainfo file in share/metainfo");
    metainfo = readMetainfo(metainfoPath);
}

void InstalledEntries::execNamesTheInstalledProgram()
{
    // A bare name, found through PATH in the prefix's bin, with no arguments: the program takes none.
    const QString exec = entry.value("Exec");
    QVERIFY2(!exec.isEmpty() && !exec.contains(' ') && !exec.contains('/'), qPrintable("Exec=" + exec));
    const QFileInfo program(prefix + "/bin/" + exec);
    QVERIFY2(program.isFile(), qPrintable("Exec names " + exec + ", which is not in bin/"));
    QVERIFY2(program.isExecutable(), qPrintable(program.filePath() + " is not executable"));
    QCOMPARE(metainfo.binary, exec);
    if (entry.contains("TryExec")) {
        QCOMPARE(entry.value("TryExec"), exec);
    }
}

void InstalledEntries::runsWithoutTerminal() { QCOMPARE(entry.value("Terminal"), QStringLiteral("false")); }

void InstalledEntries::iconResolvesToInstalledIcons_data()
{
    // Menus and docks ask for these sizes; the theme's hicolor folder must hold each as drawn.
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", side, side) << side;
    }
}

void InstalledEntries::iconResolvesToInstalledIcons()
{
    QFETCH(int, side);
    const QString icon = entry.value("Icon");
    QVERIFY2(!icon.isEmpty() && !icon.contains('/') && !icon.contains('.'), qPrintable("Icon=" + icon));
    const QString path
        = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix).arg(side).arg(icon);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable("Icon=" + icon + " does not resolve to " + path));
    QCOMPARE(image.size(), QSize(side, side));
}

void InstalledEntries::translatedToItalian()
{
    for (const char* key : {"Name", "Comment", "Keywords"}) {
        const QString base = entry.value(key);
        const QString italian = entry.value(QStringLiteral("%1[it]").arg(key));
        QVERIFY2(!base.isEmpty() && !italian.isEmpty(), key);
    }
    QVERIFY(entry.value("Comment") != entry.value("Comment[it]"));
    QCOMPARE(metainfo.summaryLanguages, QStringList({"", "it"}));
}

void InstalledEntries::launchableDesktopFileAndProgramAgree()
{
    const QString desktopName = QFileInfo(desktopPath).fileName();
    QCOMPARE(metainfo.launchableType, QStringLiteral("desktop-id"));
    QCOMPARE(metainfo.launchable, desktopName);
    QCOMPARE(metainfo.id + ".desktop", desktopName);
    // The name the program gives Qt, so that Wayland desktops match its windows to this entry.
    QCOMPARE(QString::fromUtf8(tremolanda::identity::desktopFileName) + ".desktop", desktopName);
}

void InstalledEntries::newestReleaseIsTheChangelogs()
{
    QFile changelog(qEnvironmentVariable("TREMOLANDA_CHANGELOG"));
    QVERIFY2(changelog.open(QIODevice::ReadOnly), qPrintable("cannot read " + changelog.fileName()));
    const QString text = QString::fromUtf8(changelog.readAll());
    const QRegularExpressionMatch version = QRegularExpression(R"(^tremolanda \(([^)]+)\) )").match(text);
    const QRegularExpressionMatch date = QRegularExpression(R"(^ -- .*>  \w{3}, (\d{1,2} \w{3} \d{4}) )",
                                                            QRegularExpression::MultilineOption)
                                             .match(text);
    QVERIFY(version.hasMatch() && date.hasMatch());
    QCOMPARE(metainfo.firstReleaseVersion, version.captured(1));
    const QDate released = QLocale::c().toDate(date.captured(1), QStringLiteral("d MMM yyyy"));
    QVERIFY(released.isValid());
    QCOMPARE(metainfo.firstReleaseDate, released.toString(Qt::ISODate));
}

QTEST_GUILESS_MAIN(InstalledEntries)
#include "tst_installed_entries.moc"
