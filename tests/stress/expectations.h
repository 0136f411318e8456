#pragma once

// What the exercise window must show at any moment, worked out from the script and from the
// presses the test has seen, and checked against the real widgets.
#include "board.h"
#include "form1.h"

#include <QString>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>

namespace tremolanda::stress {

// A broken invariant or a wrong reaction to an event.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void expect(bool holds, const QString& what);

QString text(std::string_view utf8);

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
