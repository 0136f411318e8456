#pragma once

#include "layout.h"

#include <QFont>

#include <array>

namespace tremolanda {

// The fonts of one window: the original face first, then the Debian face that stands in for
// it where it is missing. Which originals are installed is asked once, when it is made, since
// asking the font database costs more than building a whole window.
class Faces {
public:
    Faces();

    QFont font(FontStyle style) const;

private:
    std::array<bool, 3> originalInstalled_{};
};

}  // namespace tremolanda
