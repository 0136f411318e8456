#pragma once

#include <QMargins>
#include <QWidget>

namespace tremolanda {

// Keeps the exercise window as it opened, whoever asks otherwise: minimised, maximised or full
// screen, it comes back at once with the focus where it was; moved or resized, it goes back to its
// one size and its place, its frame centred on the free part of the screen, which it follows as
// the screen, its panels or the frame the manager draws change. `frame` is the one the manager
// announced before the window was shown. Asked once, as the window opens.
void holdWindowState(QWidget& window, QMargins frame);

// Each platform's part, in its own folder: the states only the platform sees (on X11 shading,
// half maximising and other desktops), undone as soon as the window manager reports them. Where the
// platform lets no one else change these, it does nothing.
void holdPlatformWindowState(QWidget& window);

}  // namespace tremolanda
