#pragma once

#include "drill.h"
#include "recording_board.h"
#include "run_order.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tremolanda::tests {

// What the pupil ticks before a check press: (box, value) pairs.
using Ticks = std::vector<std::pair<std::int16_t, std::int16_t>>;
using Answering = std::function<Ticks(int step)>;

Ticks examinedBoxTicked(int step);

// A drill on a recording board, played in the run's order.
struct Session {
    RecordingBoard board;
    Drill drill{board};

    // Ticks the boxes as the pupil would, only where the board lets the pupil tick.
    void tick(const Ticks& ticks);
    void play(Press next, const Answering& answering = examinedBoxTicked);
    // Plays the run's presses before target.
    void playUpTo(Press target, const Answering& answering = examinedBoxTicked);
};

}  // namespace tremolanda::tests
