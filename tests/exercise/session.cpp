/*
 * Plays a drill press by press: playUpTo walks the run order and hands each press to play, which
 * ticks the boxes the answering function names before a check press.
 */
#include "session.h"

#include "expected_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tremolanda::tests {

Ticks examinedBoxTicked(int step) { return {{expected::steps.at(step - 1).examinedBox, 1}}; }

void Session::tick(const Ticks& ticks)
{
    for (const auto& [box, value] : ticks) {
        EXPECT_TRUE(board.enabled(Check1(box))) << "Check1(" << box << ") cannot be ticked";
        board.preset(Check1(box), value);
    }
}

void Session::play(Press next, const Answering& answering)
{
    if (next.button == Button::Check) {
        tick(answering(next.number));
    }
    press(drill, next.button);
}

void Session::playUpTo(Press target, const Answering& answering)
{
    const auto order = runOrder();
    const auto end = std::find(order.begin(), order.end(), target);
    // A target missing from the order ends the call here with nothing played; the caller still
    // carries on.
    ASSERT_NE(end, order.end());
    for (auto it = order.begin(); it != end; ++it) {
        play(*it, answering);
    }
}

}  // namespace tremolanda::tests
