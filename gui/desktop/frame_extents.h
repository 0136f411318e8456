#pragma once

#include <QMargins>
#include <QWidget>

namespace tremolanda {

// The frame the window manager is going to draw around this window, asked for before the
// window is shown. None where the platform or the manager cannot tell. X11 and Windows.
QMargins expectedFrameMargins(const QWidget& window);

// The frame the window manager has drawn around the shown window, as it announces it; none
// until it has. X11 and Windows.
QMargins drawnFrameMargins(const QWidget& window);

}  // namespace tremolanda
