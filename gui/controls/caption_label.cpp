/*
 * Replaces QLabel's own painting: the text goes through drawWrappedText, in the palette's
 * foreground colour, within the label's contents rectangle.
 */
#include "caption_label.h"

#include "text/wrapped_text.h"

#include <QPainter>
#include <QStyleOption>

namespace tremolanda {

void CaptionLabel::paintEvent(QPaintEvent* /*unused*/)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    drawWrappedText(painter, font(), text(), contentsRect());
}

}  // namespace tremolanda
