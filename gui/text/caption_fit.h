#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tremolanda {

// Narrows a control's face just enough that its text fits the part of its box that shows,
// wrapped at word boundaries as the control draws it; measured in the face actually drawn,
// whichever is installed, so an original face is narrowed too where it would overrun. The
// face keeps its own width wherever the text fits. For labels, buttons and the text box; call
// it again whenever the text changes.
void fitText(QWidget& control, const QString& text);

// The stretch fitText gives font for text in room, measuring the same faces in the same order;
// each face measured stays in the toolkit's font cache, so that a later fit finds it loaded.
int fittingStretch(QFont font, const QString& text, QSize room);

// Where a label placed at place in a container of that size draws its text: what lies within
// the container.
QSize labelTextRoom(QRect place, QSize container);
// Where a button of that size draws its text: inside its edge and focus outline.
QSize buttonTextRoom(QSize size);

}  // namespace tremolanda
