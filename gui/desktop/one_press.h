#pragma once

#include <QWidget>

namespace tremolanda {

// One gesture of the pupil presses a button of the window at most once: a key that the
// keyboard repeats while it is held presses nothing more, and the second click of a double
// click presses nothing unless it falls on the button that the first click pressed, not on
// one that has just taken that button's place. For the window and the controls it has now.
void pressOncePerGesture(QWidget& window);

}  // namespace tremolanda
