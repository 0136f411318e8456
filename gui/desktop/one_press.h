#pragma once

#include <QWidget>

namespace tremolanda {

// Makes each gesture of the pupil press a button or toggle a box at most once:
// - a key held down presses once, and the keyboard's repeats press nothing more;
// - the second click of a double click (within the desktop's double-click time and distance)
//   presses nothing, whether it lands on the same control or on one that has just taken its place.
// It watches the window and the controls the window has when it is called, not those made later.
void pressOncePerGesture(QWidget& window);

}  // namespace tremolanda
