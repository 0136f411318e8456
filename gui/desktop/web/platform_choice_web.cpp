#include "desktop/platform_choice.h"

namespace tremolanda {

// The browser has one platform, the page's.
void askForPlatform() {}

}  // namespace tremolanda
