#pragma once

#include <QPoint>
#include <QWidget>

namespace tremolanda {

// Where the window's frame, title bar included, sits centred on its screen's work area.
QPoint centredFramePosition(const QWidget& window);

// Whether the platform lets a program place its windows at all (native Wayland does not).
bool platformPlacesWindows();

}  // namespace tremolanda
