#include "title_portrait.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tremolanda::draw {
namespace {

constexpr QRgb outline = qRgb(0, 0, 0);
constexpr QRgb skin = qRgb(250, 204, 160);
constexpr QRgb skinShade = qRgb(222, 158, 112);
constexpr QRgb hair = qRgb(122, 72, 30);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb jacket = qRgb(46, 98, 178);
constexpr QRgb jacketShade = qRgb(28, 60, 124);
constexpr QRgb red = qRgb(206, 42, 42);
constexpr QRgb cheek = qRgb(244, 150, 136);

void shape(QPainter& p, QRgb fill, const QPainterPath& path, bool outlined = true)
{
    p.setPen(outlined ? QPen(QColor(outline), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                      : QPen(Qt::NoPen));
    p.setBrush(QColor(fill));
    p.drawPath(path);
}

QPainterPath polygonPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

}  // namespace

QList<QRgb> portraitColours()
{
    return {outline, skin, skinShade, hair, white, jacket, jacketShade, red, cheek};
}

void paintTitlePortrait(QPainter& p)
{
    p.save();
    // Shoulders in a jacket, the far shoulder (right) a little narrower, as seen turned to the left.
    QPainterPath shoulders(QPointF(1.5, 31.5));
    shoulders.cubicTo(QPointF(1.5, 25.0), QPointF(6.0, 23.0), QPointF(12.0, 22.5));
    shoulders.lineTo(21.0, 22.5);
    shoulders.cubicTo(QPointF(26.0, 23.0), QPointF(29.5, 25.5), QPointF(29.5, 31.5));
    shoulders.closeSubpath();
    shape(p, jacket, shoulders);
    // Lapels either side of the collar.
    shape(p, jacketShade, polygonPath(QPolygonF({{11.5, 22.5}, {15.5, 29.5}, {14.5, 31.5}, {9.5, 24.0}})),
          false);
    shape(p, jacketShade, polygonPath(QPolygonF({{20.5, 22.5}, {22.5, 24.0}, {18.5, 31.5}, {17.5, 29.5}})),
          false);
    // Shirt collar and tie.
    shape(p, white, polygonPath(QPolygonF({{11.5, 22.5}, {20.5, 22.5}, {16.5, 29.5}})));
    shape(p, red, polygonPath(QPolygonF({{15.5, 24.5}, {17.5, 24.5}, {18.0, 31.5}, {15.0, 31.5}})));
    // Neck.
    shape(p, skinShade,
          polygonPath(QPolygonF({{12.5, 18.0}, {19.5, 18.0}, {19.5, 23.5}, {16.0, 25.5}, {12.5, 23.5}})));

    // Head turned three-quarters to the left: the chin and nose toward the left, the ear on the right.
    QPainterPath head(QPointF(8.5, 10.0));
    head.cubicTo(QPointF(8.5, 4.0), QPointF(12.5, 1.5), QPointF(16.5, 1.5));
    head.cubicTo(QPointF(21.5, 1.5), QPointF(24.5, 5.0), QPointF(24.5, 10.5));
    head.cubicTo(QPointF(24.5, 17.0), QPointF(21.0, 21.5), QPointF(15.0, 21.5));
    head.cubicTo(QPointF(11.0, 21.5), QPointF(8.0, 18.5), QPointF(7.5, 15.0));
    head.lineTo(6.5, 13.0);  // nose
    head.lineTo(8.5, 12.0);
    head.closeSubpath();
    shape(p, skin, head);
    // Ear.
    shape(p, skin, ellipsePath(QRectF(21.5, 9.5, 4.0, 5.5)));
    // Hair: a cap over the crown, coming down behind the ear.
    QPainterPath cap(QPointF(8.5, 8.5));
    cap.cubicTo(QPointF(8.5, 2.5), QPointF(13.0, 0.5), QPointF(17.0, 0.5));
    cap.cubicTo(QPointF(22.5, 0.5), QPointF(25.5, 4.0), QPointF(25.0, 11.0));
    cap.lineTo(23.0, 11.0);
    cap.lineTo(21.5, 7.0);
    cap.cubicTo(QPointF(17.0, 7.0), QPointF(13.0, 5.0), QPointF(11.5, 4.5));
    cap.lineTo(10.0, 8.5);
    cap.closeSubpath();
    shape(p, hair, cap);

    p.setPen(Qt::NoPen);
    // Eyes: the near one larger, the far one close to the nose's side.
    p.setBrush(QColor(white));
    p.drawRect(QRectF(10.0, 9.0, 2.0, 3.0));
    p.drawRect(QRectF(15.0, 9.0, 3.0, 3.0));
    p.setBrush(QColor(outline));
    p.drawRect(QRectF(10.0, 10.0, 1.0, 2.0));
    p.drawRect(QRectF(15.0, 10.0, 2.0, 2.0));
    // Brows.
    p.drawRect(QRectF(10.0, 7.0, 2.0, 1.0));
    p.drawRect(QRectF(15.0, 7.0, 3.0, 1.0));
    // Cheek and a broad smile.
    p.setBrush(QColor(cheek));
    p.drawRect(QRectF(17.0, 14.0, 3.0, 2.0));
    QPainterPath smile(QPointF(9.0, 15.5));
    smile.quadTo(QPointF(12.0, 21.5), QPointF(17.5, 16.0));
    smile.closeSubpath();
    shape(p, red, smile);
    p.restore();
}

}  // namespace tremolanda::draw
