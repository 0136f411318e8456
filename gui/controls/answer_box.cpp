/*
 * Draws a check box by hand through the shared look cache. paintEvent packs the flags drawLook
 * reads into one number, and a look already drawn under that number is copied. Any further
 * condition drawLook comes to depend on must enter the number too, or an outdated picture would
 * appear.
 */
#include "answer_box.h"

#include "cached_look.h"

#include <QPainter>
#include <qdrawutil.h>

#include <array>
#include <cstdint>

namespace tremolanda {
namespace {

constexpr int squareSide = 13;
const QColor faceGrey(192, 192, 192);
const QColor darkGrey(128, 128, 128);

}  // namespace

AnswerBox::AnswerBox(QWidget* parent) : QCheckBox(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Midlight, faceGrey);
    colours.setColor(QPalette::Dark, darkGrey);
    colours.setColor(QPalette::Shadow, Qt::black);
    setPalette(colours);
}

void AnswerBox::nextCheckState()
{
    // A partly ticked box becomes unticked, and no press leads to the partial state, even on a
    // tristate box.
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

bool AnswerBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void AnswerBox::paintEvent(QPaintEvent* /*unused*/)
{
    // The check state sits in the top bits because it needs two of them. Enabled, focused and
    // ticked gives 1 + 4 + 16 = 21.
    const auto state = static_cast<std::uint32_t>(isEnabled()) | static_cast<std::uint32_t>(isDown()) << 1U
        | static_cast<std::uint32_t>(hasFocus()) << 2U | static_cast<std::uint32_t>(checkState()) << 3U;
    paintCachedLook(*this, state, QString(), [this](QPainter& painter) { drawLook(painter); });
}

void AnswerBox::drawLook(QPainter& painter) const
{
    QRect square(0, 0, squareSide, squareSide);
    square.moveCenter(rect().center());

    const bool pressed = isDown();
    const QBrush inside(isEnabled() && !pressed ? QColor(Qt::white) : faceGrey);
    qDrawWinPanel(&painter, square, palette(), true, &inside);

    if (checkState() != Qt::Unchecked) {
        // The classic seven-pixel tick, three pixels thick.
        const bool grey = checkState() == Qt::PartiallyChecked || !isEnabled();
        painter.setPen(grey ? darkGrey : QColor(Qt::black));
        const QPoint origin = square.topLeft() + QPoint(3, 5);
        // From the origin at (3, 5), the columns cover 3 to 9 both across and down, which centres
        // the tick in the 13-pixel square.
        constexpr std::array<QPoint, 7> column{{{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, -1}, {6, -2}}};
        for (const QPoint step : column) {
            painter.drawLine(origin + step, origin + step + QPoint(0, 2));
        }
    }

    if (hasFocus()) {
        const QRect mark = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}

}  // namespace tremolanda
