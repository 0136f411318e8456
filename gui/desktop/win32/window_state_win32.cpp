#include "desktop/window_state.h"

namespace tremolanda {

// The window procedure that forbidMoving installs refuses minimising and maximising, from the
// frame, the keyboard and the system menu alike; nothing more is held on Windows.
void holdPlatformWindowState(QWidget& /*window*/) {}

}  // namespace tremolanda
