#pragma once

#include <QWidget>

namespace tremolanda {

// Asks the window manager to offer only closing for this window: no moving, resizing,
// minimising or maximising. X11 and Windows; in the browser it does nothing.
void forbidMoving(QWidget& window);

}  // namespace tremolanda
