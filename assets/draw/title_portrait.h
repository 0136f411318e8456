#pragma once

#include <QList>
#include <QPainter>
#include <QRgb>

namespace tremolanda::draw {

// The portrait is drawn in a square of this many units; 1x is one unit per pixel.
inline constexpr int portraitSide = 32;

// The portrait's flat colours; the icon file stores them first in its 256-entry palette.
QList<QRgb> portraitColours();

// Paints the portrait on a transparent square of portraitSide units. Without antialiasing every
// pixel is one of portraitColours() or fully transparent.
void paintTitlePortrait(QPainter& painter);

}  // namespace tremolanda::draw
