#pragma once

#include "layout.h"

#include <QWidget>

#include <map>
#include <span>
#include <string_view>

namespace tremolanda {

// The window's controls by name, as the layout table names them.
using ControlsByName = std::map<std::string_view, QWidget*>;

// Creates every row's control on the window or in its frame, with its values at load, and
// stacks each container's controls front to back in row order. Frames come before the rows
// they contain. A row without a background of its own takes the window row's.
ControlsByName buildControls(QWidget& window, const WindowRow& windowRow, std::span<const ControlRow> rows);

// The window's caption, fixed background and the program's icon.
void applyWindowRow(QWidget& window, const WindowRow& row);

QColor toQColor(Colour colour);

}  // namespace tremolanda
