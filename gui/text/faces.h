#pragma once

#include "controls/layout.h"

#include <QFont>

namespace tremolanda {

// The font of a control: the original face first, then the Windows and the Debian faces that
// stand in for it where it is missing.
QFont faceFont(FontStyle style);

}  // namespace tremolanda
