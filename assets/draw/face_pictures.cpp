/*
 * Draws the six numbered pictures as vector shapes on a white square of 120 units: five faces and
 * a burst. paintFacePicture clears the square, then either paints the burst or takes a skin colour
 * and mood from faceLooks and hands them to paintFace. A face is built from back to front, the
 * disc first and the mouth last, because later shapes cover earlier ones. The painting helpers
 * leave the pen and brush changed, so each must set what it needs before it draws.
 */
#include "face_pictures.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace tremolanda::draw {
namespace {

// The disc sits toward the upper left: 3.5 units of white at left and top, 11.5 at right and bottom.
constexpr QPointF centre{56.0, 56.0};
constexpr double radius = 52.5;

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb featureBlue = qRgb(1, 106, 225);
constexpr QRgb smileBlue = qRgb(0, 59, 250);
constexpr QRgb crossMouthBlue = qRgb(3, 56, 189);
constexpr QRgb crossSmudge = qRgb(252, 255, 17);
constexpr QRgb teethBlue = qRgb(53, 77, 253);
constexpr QRgb angrySmudge = qRgb(224, 238, 0);
constexpr QRgb hairBlue = qRgb(0, 41, 250);
constexpr QRgb burstPurple = qRgb(143, 6, 152);

enum class Mood { Content, Cross, Angry, Furious };

struct FaceLook {
    QRgb skin;
    Mood mood;
};

// Pictures 1 to 5; the face goes from yellow (first three) to pink to purple.
constexpr std::array<FaceLook, 5> faceLooks{{
    {qRgb(241, 252, 66), Mood::Content},
    {qRgb(241, 252, 66), Mood::Cross},
    {qRgb(241, 252, 66), Mood::Angry},
    {qRgb(246, 128, 184), Mood::Furious},
    {qRgb(148, 5, 165), Mood::Furious},
}};

// The round cap matters beyond line ends: it turns paintPof's single points into round dots as
// wide as the pen.
QPen stroke(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fillBlob(QPainter& p, const QColor& colour, const QPolygonF& outline)
{
    // A smudge is a soft-cornered blotch: a closed curve through the outline's edge midpoints.
    QPainterPath path;
    // The modulo wraps past the last corner to the first, so the outline needs at least one point.
    // For the corners (30, 72) and (60, 70) of the cross smudge, mid(0) is (45, 71).
    const auto mid
        = [&](int i) { return (outline[i % outline.size()] + outline[(i + 1) % outline.size()]) / 2.0; };
    path.moveTo(mid(0));
    // Each corner is a control point that pulls the curve without being reached. The last round,
    // with i equal to the size, bends round corner 0 and ends at mid(0) again, which closes the
    // shape.
    for (int i = 1; i <= outline.size(); ++i) {
        path.quadTo(outline[i % outline.size()], mid(i));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void paintDisc(QPainter& p, const QColor& skin)
{
    // The pen straddles the ellipse, so the radius shrinks by half its width, 0.8, to put the
    // outer edge exactly on radius.
    p.setPen(stroke(skin.darker(135), 1.6));
    p.setBrush(skin);
    p.drawEllipse(centre, radius - 0.8, radius - 0.8);
}

void paintEyesAndNose(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(featureBlue));
    p.drawEllipse(QPointF(39.0, 45.0), 6.5, 7.0);
    p.drawEllipse(QPointF(73.0, 45.0), 6.5, 7.0);
    p.drawEllipse(QPointF(56.0, 60.0), 4.5, 4.5);
}

void paintSmile(QPainter& p)
{
    QPainterPath smile(QPointF(29.0, 70.0));
    smile.cubicTo(QPointF(38.0, 92.0), QPointF(74.0, 92.0), QPointF(83.0, 70.0));
    p.setPen(stroke(smileBlue, 5.0));
    // The eyes leave a solid blue brush behind; without this reset drawPath would fill the area
    // between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void paintCrossBrowsAndMouth(QPainter& p)
{
    p.setPen(stroke(featureBlue, 4.0));
    p.drawLine(QPointF(28.0, 31.0), QPointF(47.0, 36.0));
    p.drawLine(QPointF(84.0, 31.0), QPointF(65.0, 36.0));

    fillBlob(p, crossSmudge,
             QPolygonF({{30.0, 72.0}, {60.0, 70.0}, {88.0, 76.0}, {86.0, 94.0}, {56.0, 93.0}, {28.0, 88.0}}));
    QPainterPath mouth(QPointF(36.0, 81.0));
    mouth.lineTo(70.0, 81.0);
    mouth.quadTo(QPointF(77.0, 81.0), QPointF(81.0, 88.0));
    p.setPen(stroke(crossMouthBlue, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void paintAngryBrows(QPainter& p)
{
    p.setPen(stroke(featureBlue, 4.5));
    p.drawLine(QPointF(27.0, 22.0), QPointF(48.0, 37.0));
    p.drawLine(QPointF(85.0, 22.0), QPointF(64.0, 37.0));
    // Two upright furrows between the brows.
    p.setPen(stroke(featureBlue, 2.5));
    p.drawLine(QPointF(52.5, 24.0), QPointF(52.5, 33.0));
    p.drawLine(QPointF(59.5, 24.0), QPointF(59.5, 33.0));
}

void paintClenchedTeeth(QPainter& p)
{
    fillBlob(p, angrySmudge,
             QPolygonF({{24.0, 70.0}, {56.0, 66.0}, {90.0, 70.0}, {92.0, 96.0}, {56.0, 99.0}, {22.0, 94.0}}));
    const QRectF teeth(31.0, 74.0, 50.0, 16.0);
    p.setPen(stroke(teethBlue, 3.0));
    p.setBrush(QColor(white));
    p.drawRoundedRect(teeth, 4.0, 4.0);
    p.setPen(stroke(teethBlue, 2.0));
    // Gaps fall at x = 39.3, 47.6, 55.9, 64.2 and 72.5. The limit of 77 drops the next one at
    // 80.8, which would run along the right edge at 81, and leaves six columns of teeth.
    for (double x = teeth.left() + 8.3; x < teeth.right() - 4.0; x += 8.3) {
        p.drawLine(QPointF(x, teeth.top()), QPointF(x, teeth.bottom()));
    }
    p.drawLine(QPointF(teeth.left(), teeth.center().y()), QPointF(teeth.right(), teeth.center().y()));
    // Strained corners.
    p.setPen(stroke(teethBlue, 2.5));
    p.drawLine(QPointF(28.0, 79.0), QPointF(22.0, 72.0));
    p.drawLine(QPointF(84.0, 79.0), QPointF(90.0, 72.0));
}

void paintZigzagMouth(QPainter& p)
{
    QPolygonF zigzag;
    for (int i = 0; i <= 8; ++i) {
        zigzag << QPointF(28.0 + i * 7.0, (i % 2 == 0) ? 88.0 : 76.0);
    }
    p.setPen(stroke(featureBlue, 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(zigzag);
}

void paintHairOnEnd(QPainter& p)
{
    // Scribbled tufts rooted along the crown, fanning out and ending at the top edge of the picture.
    constexpr int tufts = 11;
    constexpr std::array<double, tufts> jag{2.6, 1.8, 3.0, 2.2, 2.8, 1.9, 2.7, 2.3, 3.0, 1.8, 2.5};
    p.setPen(stroke(hairBlue, 2.0));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < tufts; ++i) {
        // With y growing downwards, these angles run from upper left (225 degrees) through
        // straight up (270) to upper right (315).
        const double angle = std::numbers::pi * (1.25 + 0.5 * i / (tufts - 1));
        const QPointF root = centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - 9.0);
        // Adding 0.45 of the root's sideways distance fans the tufts out: the first root, near
        // (25.2, 25.2), gets its tip near x = 11.4, while the middle one rises straight from (56,
        // 12.5).
        const QPointF tip(root.x() + (root.x() - centre.x()) * 0.45, -1.0);
        const QPointF along = tip - root;
        // A unit vector at right angles to the tuft. The length is never zero, because every root
        // has y of at least 12.5 and the tip is at -1.
        const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
        constexpr int zigs = 7;
        QPolygonF tuft;
        for (int k = 0; k <= zigs; ++k) {
            const double t = static_cast<double>(k) / zigs;
            const double side = (k == 0 || k == zigs) ? 0.0 : ((k % 2 == 0) ? -jag[i] : jag[i]);
            tuft << root + along * t + across * side;
        }
        p.drawPolyline(tuft);
    }
}

void paintFace(QPainter& p, const QColor& skin, Mood mood)
{
    paintDisc(p, skin);
    if (mood == Mood::Furious) {
        paintHairOnEnd(p);
    }
    paintEyesAndNose(p);
    switch (mood) {
    case Mood::Content: paintSmile(p); break;
    case Mood::Cross: paintCrossBrowsAndMouth(p); break;
    case Mood::Angry:
        paintAngryBrows(p);
        paintClenchedTeeth(p);
        break;
    case Mood::Furious:
        paintAngryBrows(p);
        paintZigzagMouth(p);
        break;
    }
}

// Capital letters and exclamation marks as strokes, so the word needs no font.
void paintPof(QPainter& p)
{
    p.setPen(stroke(burstPurple, 3.6));
    p.setBrush(Qt::NoBrush);
    const double top = 47.0;
    const double bottom = 65.0;
    const double middle = (top + bottom) / 2.0;

    // x is the left edge of the current letter and moves on by its width plus a gap: P at 25, O at
    // 40, F at 57, the marks at 76, 82.5 and 89.
    double x = 25.0;
    // P
    QPainterPath letterP(QPointF(x, bottom));
    letterP.lineTo(x, top);
    letterP.lineTo(x + 5.0, top);
    letterP.cubicTo(QPointF(x + 12.0, top), QPointF(x + 12.0, middle), QPointF(x + 5.0, middle));
    letterP.lineTo(x, middle);
    p.drawPath(letterP);
    x += 15.0;
    // O
    p.drawEllipse(QRectF(x, top, 12.0, bottom - top));
    x += 17.0;
    // F
    p.drawPolyline(QPolygonF({{x + 9.0, top}, {x, top}, {x, bottom}}));
    p.drawLine(QPointF(x, middle - 0.5), QPointF(x + 7.0, middle - 0.5));
    x += 19.0;
    // !!!
    for (int i = 0; i < 3; ++i, x += 6.5) {
        p.drawLine(QPointF(x, top), QPointF(x, bottom - 6.0));
        p.drawPoint(QPointF(x, bottom));
    }
}

void paintBurst(QPainter& p)
{
    p.setPen(stroke(burstPurple, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 0.7, radius - 0.7);

    // Rays of alternating length, clear of the word across the middle.
    p.setPen(stroke(burstPurple, 2.4));
    constexpr int rays = 24;
    for (int i = 0; i < rays; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / rays + std::numbers::pi / rays;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const double inner = (i % 2 == 0) ? 30.0 : 38.0;
        const double outer = 47.0;
        // The word reaches 9 units above and below the centre; 13 adds room for the strokes. The
        // ray at 7.5 degrees would start 30 * 0.13 = 3.9 off the centre line, so it begins at 41
        // instead, past the word's ends. The ray at 22.5 degrees, 38 * 0.38 = 14.5 off, keeps its
        // length.
        const bool crossesWord = std::abs(direction.y()) * inner < 13.0;
        const double from = crossesWord ? 41.0 : inner;
        p.drawLine(centre + direction * from, centre + direction * outer);
    }
    paintPof(p);
}

}  // namespace

void paintFacePicture(QPainter& painter, int number)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0.0, 0.0, facePictureSide, facePictureSide), QColor(white));
    if (number == facePictureCount) {
        paintBurst(painter);
    } else {
        // at() checks the range: 0, or 7 and above, throws std::out_of_range, and so does a
        // negative number, which the cast makes huge.
        const FaceLook& look = faceLooks.at(static_cast<std::size_t>(number - 1));
        paintFace(painter, QColor::fromRgb(look.skin), look.mood);
    }
    painter.restore();
}

}  // namespace tremolanda::draw
