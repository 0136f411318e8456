#pragma once

// What the exercise window must show at any moment, worked out from the tests' own copy of the
// drill's content and from the presses the test has seen, and checked against the real widgets.
#include "expected_tables.h"
#include "forms/form1.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tremolanda::stress {

// A broken invariant or a wrong reaction to an event.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void expect(bool holds, const QString& what);

// The item and the step of that number, or nullptr outside the run.
const expected::Item* expectedItem(int number);
const expected::Step* expectedStep(int number);

// The answer boxes of one stage, or of all three, in board order.
std::vector<Control> boxes(std::optional<CheckStage> stage = std::nullopt);

// The window's control of that name, or nullptr.
QWidget* named(const Form1& form, std::string_view name);

// What the test knows without looking at the window: the counters and ticks it expects, and
// whether the last check was judged wrong.
struct Shadow {
    Shadow();

    std::int16_t advanceCount = 0;
    std::int16_t checkCount = 0;
    std::int16_t errorCount = 0;
    bool lastWrong = false;
    std::map<Control, bool> ticked;
};

// Moves the shadow on by one press of "Command1" or "Command2", judged on the ticks before it.
void applyPress(Shadow& shadow, const QString& pressed);

// The counters agree with the shadow and keep in step with each other and with the script.
void checkCounters(const Form1& form, const Shadow& shadow);

// The buttons, verb, error count, pictures, boxes, tense captions and message line are what
// the counters and the script say.
void checkBoard(const Form1& form, const Shadow& shadow);

}  // namespace tremolanda::stress
