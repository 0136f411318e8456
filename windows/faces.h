#pragma once

#include "layout.h"

#include <QFont>

namespace tremolanda {

// The fonts of one window: the original face first, then the Windows and the Debian faces that
// stand in for it where it is missing, each at its own width.
class Faces {
public:
    QFont font(FontStyle style) const;
};

}  // namespace tremolanda
