#include "desktop/screen_reader_bridge.h"

namespace tremolanda {

// Qt's platform bridge serves: AT-SPI on Linux, UI Automation on Windows.
void bridgeToScreenReaders() {}

}  // namespace tremolanda
