#include "caption_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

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

bool fits(const QFont& font, const QString& text, QSize room)
{
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, room.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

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
    if (text.isEmpty() || fits(font, text, room)) {
        return naturalStretch;
    }
    // The widest stretch that fits, by halving the range; narrower always takes less room.
    int fitting = 0;
    int low = narrowestStretch;
    int high = naturalStretch - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        font.setStretch(middle);
        if (fits(font, text, room)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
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
