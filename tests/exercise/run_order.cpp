/*
 * Builds the expected press sequence of a whole run from the tables, and turns a Button into the
 * matching click on a Drill.
 */
#include "run_order.h"

#include "expected_tables.h"

#include <ostream>

namespace tremolanda::tests {

std::vector<Press> runOrder()
{
    std::vector<Press> order;
    for (const expected::Item& item : expected::items) {
        order.push_back({Button::Advance, item.number});
        for (int step = item.firstStep; step <= item.lastStep; ++step) {
            order.push_back({Button::Check, step});
        }
    }
    // With ten items this is number 11, one past the last item, where the grade is given.
    order.push_back({Button::Advance, static_cast<int>(expected::items.size()) + 1});
    return order;
}

void PrintTo(Button button, std::ostream* out)
{
    *out << (button == Button::Advance ? "Command1" : "Command2");
}

void press(Drill& drill, Button button)
{
    if (button == Button::Advance) {
        drill.Command1_Click();
    } else {
        drill.Command2_Click();
    }
}

}  // namespace tremolanda::tests
