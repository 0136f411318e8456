#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tremolanda {

// A label's text as it is drawn: wrapped at word boundaries to the box's width, left-aligned
// from its top-left corner, each line on a whole pixel and the face's own line gap below the one
// before. Qt 6.8 puts no gap between lines of a face measured by its Windows metrics, such as
// Liberation Sans, where Qt 6.4 put the gap of the face's hhea table: a second line then sits
// 1 px higher. The labels keep the gap on every Qt.

// The space the text takes when laid out in the box, from its top-left corner.
QRectF wrappedTextBounds(const QFont& font, const QString& text, const QRectF& box);

// Draws the text laid out in the box with the painter's pen, in the font at the resolution of
// the painter's device, cut off at the box's edges.
void drawWrappedText(QPainter& painter, const QFont& font, const QString& text, const QRectF& box);

// The gap between two lines of the face: Qt's, and where Qt gives none to a face measured by its
// Windows metrics (Qt 6.8 does so), the line gap of the face's hhea table, as Qt 6.4 gave it.
qreal lineGap(const QFont& font);

}  // namespace tremolanda
