#pragma once

#include <QColor>
#include <QPushButton>

namespace tremolanda {

// A graphical-style button: the whole face in its own colour, a raised edge, the caption
// centred, and a focus mark in black and white so it shows on any face colour.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QColor& face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawLook(QPainter& painter) const;

    QColor face_;
};

}  // namespace tremolanda
