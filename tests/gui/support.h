#pragma once

#include "forms/form1.h"

// moc cannot parse the C++20 standard headers this brings in, and needs none of it. It is the
// tests' own copy of the drill's content (tremolanda::expected), which the window tests judge by.
#ifndef Q_MOC_RUN
#include "expected_tables.h"
#endif

#include <QCheckBox>
#include <QPushButton>
#include <QString>

#include <string_view>

namespace tremolanda::testing {

// A harmless note of the platform itself, not of the program: offscreen's "does not support
// propagateSizeHints()", Wine's missing frame scaling.
bool isPlatformNoise(const QString& message);

// Drops the platforms' harmless notes and passes every other message on.
void filterOffscreenNoise();

QPushButton& button(const QWidget& window, std::string_view name);
QCheckBox& box(const Form1& window, std::int16_t index);

// Answers the drill through the window's own buttons: before a step of a new item, presses
// the advance button; ticks the step's box when the answer is to be right; presses "VERIFICA".
void answerStep(Form1& window, const expected::Step& step, bool right);

// All ten items, right or wrong throughout, then the grade.
void answerWholeRun(Form1& window, bool right);

}  // namespace tremolanda::testing
