#pragma once

#include "control.h"

#include <string>

namespace tremolanda {

// The name the window gives the control: "Check1(24)", "Image3", "Label30".
std::string controlName(Control control);

}  // namespace tremolanda
