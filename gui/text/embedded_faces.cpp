/*
 * Registers each file directly under the :/faces resource folder as an application font.
 */
#include "text/embedded_faces.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace tremolanda {

void addEmbeddedFaces()
{
    QDirIterator faces(QStringLiteral(":/faces"), QDir::Files);
    while (faces.hasNext()) {
        QFontDatabase::addApplicationFont(faces.next());
    }
}

}  // namespace tremolanda
