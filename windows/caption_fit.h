#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace tremolanda {

// Narrows a control's face just enough that its text fits the part of its box that shows,
// wrapped at word boundaries as the control draws it; measured in the face actually drawn,
// whichever is installed, so an original face is narrowed too where it would overrun. The
// face keeps its own width wherever the text fits. For labels, buttons and the text box; call
// it again whenever the text changes.
void fitText(QWidget& control, const QString& text);

}  // namespace tremolanda
