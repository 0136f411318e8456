#pragma once

#include <QWidget>

namespace tremolanda {

// Puts the window back, as soon as the window manager reports it, when it has been shaded,
// maximised in either direction, made full-screen, stripped of its title bar or sent to another
// desktop, whoever asked for it. Where the platform lets no one else change these, it does nothing.
void holdWindowState(QWidget& window);

}  // namespace tremolanda
