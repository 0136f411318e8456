#pragma once

#include <QMargins>
#include <QObject>
#include <QWidget>

#include <functional>

namespace tremolanda {

// The frame the window manager is going to draw around this window, asked for before the
// window is shown. None where the platform or the manager cannot tell. X11, Windows and the
// browser, where the toolkit draws the frame itself.
QMargins expectedFrameMargins(const QWidget& window);

// The frame drawn around the shown window where the platform tells it better than Qt does: as
// an X11 window manager announces it, as Windows draws it without a compositor, or as the
// toolkit draws it in the page; none until it is known.
QMargins drawnFrameMargins(const QWidget& window);

// Calls `changed` with the new margins each time the frame drawn around the window changes, for
// as long as `owner` lives: on X11 each time the manager announces it anew, as it frames the
// window late on a slow machine, or takes the frame away for full screen and gives it back. The
// window must exist (winId()). Where the frame follows from the window's own style (Windows, the
// browser) it is known from the start and never changes, and `changed` is never called.
void followDrawnFrame(QWidget& window, QObject& owner, std::function<void(QMargins)> changed);

}  // namespace tremolanda
