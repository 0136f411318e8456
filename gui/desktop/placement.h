#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tremolanda {

// The top-left corner of a frame of this size centred on the available area. A frame too big
// for it keeps its top edge and its right edge inside, so the title bar and the close box stay
// within reach.
QPoint centredFrame(QSize frame, QRect available);

// Where the window's client area goes so that its frame, of these margins, sits centred on the
// window's screen's available area.
QPoint centredClientPosition(const QWidget& window, QMargins frame);

// Places a window that is about to be shown for the first time so that its frame, as the
// window manager is going to draw it, opens centred: no jump once the frame is drawn. Returns
// the frame's margins as the manager announced them. A manager that cannot tell its frame
// before the window is shown (KWin on Wayland, mutter 48) is taken to draw the frame it drew
// round another of the program's windows, and returns those margins, or else none, the client
// area centred; the frame is centred again as the window first appears, framed.
QMargins placeCentredBeforeShowing(QWidget& window);

// The margins of the frame around the shown window, once the toolkit knows them; else the ones
// expected.
QMargins frameMargins(const QWidget& window, QMargins expected);

// Whether the platform lets a program place its windows at all (native Wayland does not).
bool platformPlacesWindows();

}  // namespace tremolanda
