#include "desktop/platform_choice.h"

namespace tremolanda {

// Windows has one platform, its own, whatever DISPLAY a Wine session leaves in the environment.
void askForPlatform() {}

}  // namespace tremolanda
