#pragma once

#include <QPixmap>
#include <QWidget>

namespace tremolanda {

// The picture at the resource path, or none where it is not built in. The toolkit keeps what it
// decodes in its pixmap cache, so a second load of the same path decodes nothing.
QPixmap loadIfPresent(const QString& path);

// A picture stretched to fill its box exactly, in width and height independently. A missing
// picture draws nothing, so the container's background shows.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& path, QString path2x, bool border, QWidget* parent);

    bool hasPicture() const { return !normal_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_;
    QString densePath_;  // for screens above one device pixel per pixel, decoded on first need
    QPixmap dense_;
    bool border_;
};

}  // namespace tremolanda
