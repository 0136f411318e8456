#include "guard.h"

#include "text/qt_text.h"

#include <QDebug>
#include <QString>

namespace tremolanda {

void reportStoppedHandler(std::string_view handler, std::string_view reason) noexcept
{
    try {
        QString line
            = QStringLiteral("tremolanda: %1 stopped: %2").arg(toQString(handler), toQString(reason));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        qCritical().noquote() << line;
    } catch (...) {
        // Reporting must never throw out of the guard; the handler has stopped either way.
    }
}

}  // namespace tremolanda
