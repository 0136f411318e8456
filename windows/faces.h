#pragma once

#include "layout.h"

#include <QFont>

namespace tremolanda {

// The original face first, then the Debian face that stands in for it where it is missing.
QFont makeFont(FontStyle style);

}  // namespace tremolanda
