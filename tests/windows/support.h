#pragma once

#include "form1.h"
#include "script.h"

#include <QCheckBox>
#include <QPushButton>
#include <QString>

#include <string_view>

namespace tremolanda::testing {

// Drops the platforms' harmless notes (offscreen's "does not support propagateSizeHints()", Wine's
// missing frame scaling) and passes every other message on.
void filterOffscreenNoise();

// A warning of the platform itself, not of the program.
bool isPlatformNoise(const QString& message);

QPushButton& button(const QWidget& window, std::string_view name);
QCheckBox& box(const Form1& window, std::int16_t index);

// Answers the drill through the window's own buttons: before a step of a new item, presses
// the advance button; ticks the step's box when the answer is to be right; presses "VERIFICA".
void answerStep(Form1& window, const CheckStep& step, bool right);

// All ten items, right or wrong throughout, then the grade.
void answerWholeRun(Form1& window, bool right);

}  // namespace tremolanda::testing
