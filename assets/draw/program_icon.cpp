#include "program_icon.h"

#include <QPolygonF>

#include <array>

namespace tremolanda::draw {
namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb silver = qRgb(192, 192, 192);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb cyan = qRgb(0, 255, 255);

// The page in perspective: its left edge is nearer and taller, so the top edge climbs to the left.
// Coordinates sit on pixel centres so that unsmoothed one-unit outlines come out solid.
struct IconLayout {
    int units;
    QPolygonF page;
    QPolygonF strip;  // the title strip along the top edge
    QLineF highlight;  // the light line just inside the top edge
    QPolygonF shadow;  // the wedge at the lower right
};

const std::array<IconLayout, 2> layouts{{
    {16, QPolygonF({{1.5, 1.5}, {13.5, 4.5}, {13.5, 12.5}, {1.5, 14.5}}),
     QPolygonF({{1.5, 1.5}, {13.5, 4.5}, {13.5, 8.5}, {1.5, 5.5}}), QLineF(2.5, 2.5, 12.5, 5.0),
     QPolygonF({{13.5, 7.5}, {15.5, 15.5}, {5.5, 15.5}})},
    {32, QPolygonF({{3.5, 3.5}, {26.5, 9.5}, {26.5, 25.5}, {3.5, 28.5}}),
     QPolygonF({{3.5, 3.5}, {26.5, 9.5}, {26.5, 15.5}, {3.5, 9.5}}), QLineF(4.5, 4.5, 25.5, 10.0),
     QPolygonF({{26.5, 14.5}, {29.5, 29.5}, {10.5, 29.5}})},
}};

const IconLayout& layoutOf(IconDetail detail) { return layouts[detail == IconDetail::Small ? 0 : 1]; }

// One unit wide, but never thinner than a device pixel.
QPen outlinePen(const QPainter& p, QRgb colour)
{
    QPen pen(QColor(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(p.transform().m11() < 1.0);
    return pen;
}

}  // namespace

QList<QRgb> standardPalette16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

int iconUnits(IconDetail detail) { return layoutOf(detail).units; }

IconDetail iconDetailFor(int side) { return side < layouts[1].units ? IconDetail::Small : IconDetail::Large; }

void paintProgramIcon(QPainter& p, IconDetail detail, IconColours colours)
{
    const IconLayout& layout = layoutOf(detail);
    const bool mono = colours == IconColours::Monochrome;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(mono ? black : grey));
    p.drawPolygon(layout.shadow);

    p.setPen(outlinePen(p, black));
    p.setBrush(QColor(white));
    p.drawPolygon(layout.page);
    p.setBrush(QColor(mono ? black : cyan));
    p.drawPolygon(layout.strip);
    p.setPen(outlinePen(p, mono ? white : silver));
    p.drawLine(layout.highlight);
    p.restore();
}

}  // namespace tremolanda::draw
