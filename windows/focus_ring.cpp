/*
 * Lets the base style paint first, then draws the rim over a check box indicator that has focus.
 */
#include "focus_ring.h"

#include <QPainter>
#include <QStyleOption>

namespace tremolanda {

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox || (option->state & State_HasFocus) == 0) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const QRect square = option->rect;
    painter->setPen(QPen(Qt::black, 1));
    // A one-pixel pen paints one pixel past the rectangle's right and bottom, hence the -1.
    painter->drawRect(square.adjusted(0, 0, -1, -1));
    painter->setPen(QPen(QColor(255, 255, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The two-pixel pen straddles this path: on a 13-pixel square it covers pixels 1-2 and 10-11,
    // inside black at 0 and 12.
    painter->drawRect(QRectF(square).adjusted(2, 2, -2, -2));
    painter->restore();
}

}  // namespace tremolanda
