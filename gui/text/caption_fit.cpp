#include "caption_fit.h"

#include "wrapped_text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace tremolanda {
namespace {

// Narrower than this a caption no longer reads as the face; better cut than squeezed.
constexpr int narrowestStretch = 70;
constexpr int naturalStretch = 100;

// Where the control draws its text: inside a button's edge and focus outline, inside the
// text box's margin, and of a label only what lies within its container.
QSize textRoom(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control)) {
        const int margin = static_cast<int>(box->document()->documentMargin());
        return box->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    }
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr) {
        return buttonTextRoom(control.size());
    }
    const QWidget* container = control.parentWidget();
    return container == nullptr ? control.size() : labelTextRoom(control.geometry(), container->size());
}

QSize needed(const QFont& font, const QString& text, QSize room)
{
    return wrappedTextBounds(font, text, QRectF(0, 0, room.width(), 1 << 20)).toAlignedRect().size();
}

bool within(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

}  // namespace

QSize labelTextRoom(QRect place, QSize container)
{
    return place.intersected(QRect(QPoint(), container)).size();
}

QSize buttonTextRoom(QSize size)
{
    constexpr int edge = 4;
    return QRect(QPoint(), size).adjusted(edge, edge, -edge, -edge).size();
}

int fittingStretch(QFont font, const QString& text, QSize room)
{
    font.setStretch(naturalStretch);
    const QSize natural = needed(font, text, room);
    if (text.isEmpty() || within(natural, room)) {
        return naturalStretch;
    }
    // The widest stretch that fits: narrower always takes less room, so every stretch up to
    // fitting fits and none above high does. Each stretch tried loads a face of its own.
    int fitting = 0;
    int low = narrowestStretch;
    int high = naturalStretch - 1;
    const auto tryStretch = [&](int stretch) {
        font.setStretch(stretch);
        if (within(needed(font, text, room), room)) {
            fitting = stretch;
            low = stretch + 1;
        } else {
            high = stretch - 1;
        }
    };
    if (natural.height() <= room.height() && natural.width() > 0) {
        // A line only too wide narrows about in proportion: the stretch that puts it just inside,
        // and its neighbour, most often settle it in two tries instead of five.
        const int guess = std::clamp(naturalStretch * room.width() / natural.width(), low, high);
        tryStretch(guess);
        if (low <= high) {
            tryStretch(fitting == guess ? low : high);
        }
    }
    while (low <= high) {
        tryStretch((low + high) / 2);
    }
    return fitting == 0 ? naturalStretch : fitting;
}

void fitText(QWidget& control, const QString& text)
{
    QFont font = control.font();
    font.setStretch(fittingStretch(font, text, textRoom(control)));
    if (font != control.font()) {
        control.setFont(font);
    }
}

}  // namespace tremolanda
