#include "desktop/unmovable.h"

namespace tremolanda {

// In the page the toolkit's own title bar can be dragged, with no window manager to ask: the
// exercise window goes back to the centre as soon as it moves, as it does wherever it is moved.
void forbidMoving(QWidget& /*window*/) {}

}  // namespace tremolanda
