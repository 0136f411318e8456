#include "picture.h"

#include <QFile>
#include <QPainter>
#include <utility>

namespace tremolanda {

QPixmap loadIfPresent(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path) ? QPixmap(path) : QPixmap();
}

Picture::Picture(const QString& path, QString path2x, bool border, QWidget* parent) :
    QWidget(parent),
    normal_(loadIfPresent(path)),
    densePath_(std::move(path2x)),
    border_(border)
{
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect box = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (border_) {
        // Filled, not stroked: on dense screens a stroked line leaves device pixels between it
        // and the picture, through which the picture beneath shows.
        painter.fillRect(rect(), Qt::black);
    }
    if (devicePixelRatioF() > 1.0 && !densePath_.isEmpty()) {
        dense_ = loadIfPresent(densePath_);
        densePath_.clear();
    }
    const QPixmap& chosen = devicePixelRatioF() > 1.0 && !dense_.isNull() ? dense_ : normal_;
    if (!chosen.isNull()) {
        // Smooth when shrinking the bracket faces; crisp pixels when enlarging the portrait.
        const QSizeF target = QSizeF(box.size()) * devicePixelRatioF();
        const bool shrinking = chosen.width() >= target.width() && chosen.height() >= target.height();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shrinking);
        painter.drawPixmap(box, chosen);
    }
}

}  // namespace tremolanda
