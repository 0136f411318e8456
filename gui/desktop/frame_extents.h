#pragma once

#include <QMargins>
#include <QWidget>

namespace tremolanda {

// The frame the window manager is going to draw around this window, asked for before the
// window is shown. None where the platform or the manager cannot tell. X11, Windows and the
// browser, where the toolkit draws the frame itself.
QMargins expectedFrameMargins(const QWidget& window);

// The frame drawn around the shown window where the platform tells it better than Qt does: as
// an X11 window manager announces it, as Windows draws it without a compositor, or as the
// toolkit draws it in the page; none until it is known.
QMargins drawnFrameMargins(const QWidget& window);

}  // namespace tremolanda
