/*
 * Draws a push button by hand and serves it from the look cache. drawLook works from the outside
 * in: the outline, when there is one, shrinks the rectangle that the edge, caption and focus mark
 * are then measured from.
 */
#include "face_button.h"

#include "cached_look.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cstdint>

namespace tremolanda {

FaceButton::FaceButton(const QColor& face, QWidget* parent) : QPushButton(parent), face_(face)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face_);
    // The face is fixed, so its caption is too: a desktop's light text would vanish on it.
    colours.setColor(QPalette::ButtonText, Qt::black);
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Midlight, face_.lighter(125));
    colours.setColor(QPalette::Dark, QColor(128, 128, 128));
    colours.setColor(QPalette::Shadow, Qt::black);
    setPalette(colours);
}

void FaceButton::paintEvent(QPaintEvent* /*unused*/)
{
    // One bit for each condition drawLook tests: focused, default and enabled but not pressed
    // gives 2 + 4 + 8 = 14.
    const auto state = static_cast<std::uint32_t>(isDown()) | static_cast<std::uint32_t>(hasFocus()) << 1U
        | static_cast<std::uint32_t>(isDefault()) << 2U | static_cast<std::uint32_t>(isEnabled()) << 3U;
    // face_ needs no entry here, since the constructor put it in the palette's Button role, which
    // the key covers.
    paintCachedLook(*this, state, font().key() + QLatin1Char('\n') + text(),
                    [this](QPainter& painter) { drawLook(painter); });
}

void FaceButton::drawLook(QPainter& painter) const
{
    QRect edge = rect();
    const bool sunken = isDown();
    if (hasFocus() || isDefault()) {
        // The button Enter would press wears a black outline.
        painter.setPen(Qt::black);
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    const QBrush faceBrush(face_);
    qDrawWinButton(&painter, edge, palette(), sunken, &faceBrush);

    QRect captionBox = edge.adjusted(3, 3, -3, -3);
    if (sunken) {
        // The caption moves with the pressed face.
        captionBox.translate(1, 1);
    }
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText)
                               : palette().color(QPalette::Dark));
    painter.drawText(captionBox, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        // drawRect reaches one pixel past the width, hence 5 against 4: in an edge 40 wide the
        // mark covers 32 pixels, leaving 4 on either side.
        const QRect mark = edge.adjusted(4, 4, -5, -5);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}

}  // namespace tremolanda
