#pragma once

#include <QWidget>

namespace tremolanda {

// One gesture of the pupil presses a button or toggles a box of the window at most once: a key
// that the keyboard repeats while it is held presses nothing more, and a click that follows the
// click before it within the desktop's double-click time and distance presses nothing, whichever
// control it lands on: the same one, or the one that has just taken its place. For the window
// and the controls it has now.
void pressOncePerGesture(QWidget& window);

}  // namespace tremolanda
