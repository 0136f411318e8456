#include "text/embedded_faces.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace tremolanda {

void addEmbeddedFaces()
{
    QDirIterator faces(QStringLiteral(":/faces"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                       QDir::Files);
    while (faces.hasNext()) {
        QFontDatabase::addApplicationFont(faces.next());
    }
    // The built-in faces are cut down, and so renamed: each family the windows ask for leads to
    // its cut face's new name.
    QFile families(QStringLiteral(":/faces/families.txt"));
    if (!families.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    for (const QString& line :
         QString::fromUtf8(families.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QFont::insertSubstitution(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    }
}

}  // namespace tremolanda
