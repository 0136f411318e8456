#pragma once

#include "layout.h"

#include <QFont>

namespace tremolanda {

// The fonts of one window: the original face first, then the Debian face that stands in for
// it where it is missing, each at its own width.
class Faces {
public:
    QFont font(FontStyle style) const;
};

}  // namespace tremolanda
