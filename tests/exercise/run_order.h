#pragma once

#include "drill.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tremolanda::tests {

enum class Button : std::uint8_t { Advance, Check };

void PrintTo(Button button, std::ostream* out);

// One press of the run; number is the button's counter after it.
struct Press {
    Button button;
    int number;

    friend bool operator==(const Press&, const Press&) = default;
};

// The 38 presses of a whole run: each item's advance press followed by its check presses,
// then the advance press that gives the grade.
std::vector<Press> runOrder();

void press(Drill& drill, Button button);

}  // namespace tremolanda::tests
