#pragma once

#include "control.h"

#include <QWidget>

#include <array>
#include <map>

namespace tremolanda {

// Makes Qt describe the program's answer boxes, labels, error count and pictures through the
// interfaces of access/accessible_controls.h rather than its generic ones. Call before the
// first control is made: a screen reader may ask about a control as soon as it exists, and Qt
// keeps the answer.
void installAccessibleInterfaces();

// Names the exercise window's controls for screen readers and links each caption to the
// control it captions. errorCaption is the label over the error count. Nothing changes on
// screen.
void makeExerciseWindowAccessible(const std::map<Control, QWidget*>& controls, QWidget& errorCaption);

// The title window's portrait.
void describeTitlePicture(QWidget& picture);

// The verb display and the message line: each new text is news, an emptied one is not.
inline constexpr std::array<Control, 2> announcedLabels{Label2, Label30};

// Screen readers speak a change of the focused control only, and the announced labels never
// take the focus; a notification shown anew they speak wherever the focus is.
void announceShown(QWidget& notification);
// A control's name changed with the caption that names it.
void announceNameChange(QWidget& control);
// A control's value changed, as its accessible interface now reports it.
void announceValueChange(QWidget& control);

}  // namespace tremolanda
