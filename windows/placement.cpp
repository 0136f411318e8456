/*
 * Computes the centred position for a window, or its current position when it has no screen.
 */
#include "placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace tremolanda {

QPoint centredFramePosition(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return window.pos();
    }
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    return frame.topLeft();
}

// The prefix test also catches variants such as "wayland-egl".
bool platformPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace tremolanda
