#pragma once

#include <QPainter>

namespace tremolanda::draw {

// The six bracket pictures, from the content face (1) to the burst (6).
inline constexpr int facePictureCount = 6;
// Side of the stored square, in pixels at 1x; the drawing uses these units.
inline constexpr int facePictureSide = 120;

// Paints picture `number` (1..6) onto a white square of facePictureSide units.
void paintFacePicture(QPainter& painter, int number);

}  // namespace tremolanda::draw
