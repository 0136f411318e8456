#include "desktop/window_state.h"

namespace tremolanda {

// In the page no window manager changes a window's state: the title bar the toolkit draws offers
// only what the window's flags allow.
void holdPlatformWindowState(QWidget& /*window*/) {}

}  // namespace tremolanda
