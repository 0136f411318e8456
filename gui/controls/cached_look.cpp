/*
 * Builds a key from what a control's look depends on and fetches the finished pixmap by it,
 * drawing only when the cache has none. A hit skips the callback altogether, so the callback must
 * do nothing but draw.
 */
#include "cached_look.h"

#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace tremolanda {
namespace {

// The key spells each number out as two 16-bit characters: exact, and cheap to build.
void append(QString& key, std::uint32_t value)
{
    // The high half goes first: 0xFF808080 becomes 0xFF80 and 0x8080.
    key.append(QChar(static_cast<char16_t>(value >> 16U)));
    key.append(QChar(static_cast<char16_t>(value & 0xFFFFU)));
}

QString lookKey(const QWidget& widget, std::uint32_t state, const QString& text, int ratio)
{
    QString key = QString::fromLatin1(widget.metaObject()->className());
    const QPalette& palette = widget.palette();
    append(key, state);
    for (const QPalette::ColorRole role :
         {widget.backgroundRole(), widget.foregroundRole(), QPalette::Button, QPalette::ButtonText,
          QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow}) {
        append(key, palette.color(role).rgba());
    }
    // FaceButton draws an enabled caption in the Active shade even in an inactive window, where
    // the loop above reads another colour group.
    append(key, palette.color(QPalette::Active, QPalette::ButtonText).rgba());
    append(key, static_cast<std::uint32_t>(widget.width()));
    append(key, static_cast<std::uint32_t>(widget.height()));
    append(key, static_cast<std::uint32_t>(ratio));
    return key + text;
}

}  // namespace

void paintCachedLook(QWidget& widget, std::uint32_t state, const QString& text,
                     const std::function<void(QPainter&)>& draw)
{
    QPainter onScreen(&widget);
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio != std::round(ratio)) {
        draw(onScreen);
        return;
    }
    const QString key = lookKey(widget, state, text, static_cast<int>(ratio));
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(widget.size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        // What a painter on the widget itself starts with.
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        painter.setFont(widget.font());
        draw(painter);
        // The painter must let go of the pixmap before the cache shares it.
        painter.end();
        // The local pixmap is drawn below, so one the cache turns down still reaches the screen.
        QPixmapCache::insert(key, look);
    }
    onScreen.drawPixmap(0, 0, look);
}

}  // namespace tremolanda
