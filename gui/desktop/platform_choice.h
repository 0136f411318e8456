#pragma once

namespace tremolanda {

// Asks Qt, before the QApplication is made, for the platform on which the windows can be placed
// and kept in place: X11 wherever an X display is offered, XWayland on a Wayland desktop
// included. A platform the user names in QT_QPA_PLATFORM, or Qt's -platform, still wins.
void askForPlatform();

}  // namespace tremolanda
