#pragma once

#include <QMargins>
#include <QWidget>

namespace tremolanda {

// The frame the window manager is going to draw around this window, asked for before the
// window is shown. None where the platform or the manager cannot tell. X11, Windows and the
// browser, where the toolkit draws the frame itself.
QMargins expectedFrameMargins(const QWidget& window);

}  // namespace tremolanda
