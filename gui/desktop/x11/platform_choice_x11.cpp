#include "desktop/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace tremolanda {

void askForPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;  // the user's choice, or no X display: Qt's own choice stands
    }
    // Wayland only should the X display fail to open.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

}  // namespace tremolanda
