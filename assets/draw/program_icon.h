#pragma once

#include <QList>
#include <QPainter>
#include <QRgb>

namespace tremolanda::draw {

// The standard 16-colour Windows palette, in its usual order.
QList<QRgb> standardPalette16();

enum class IconColours { Monochrome, Full };

// Two drawings of the same page: one laid out on a 16-unit grid for small sizes, one on a 32-unit grid.
enum class IconDetail { Small, Large };

// The side of the square the drawing of `detail` fills, in its own units.
int iconUnits(IconDetail detail);

// The drawing that suits an icon of `side` pixels.
IconDetail iconDetailFor(int side);

// Paints the program icon on a transparent square of iconUnits(detail) units. Monochrome uses only
// black and white; Full uses colours of standardPalette16().
void paintProgramIcon(QPainter& painter, IconDetail detail, IconColours colours);

}  // namespace tremolanda::draw
