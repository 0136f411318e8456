#pragma once

#include <QPixmap>
#include <QWidget>

namespace tremolanda {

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
