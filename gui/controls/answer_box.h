#pragma once

#include <QCheckBox>

namespace tremolanda {

// An answer box, drawn as the bare square: sunken edge, white inside (grey while disabled),
// a tick, and a focus mark round the square, since the box is too small for a caption. The
// program may grey it, but the pupil's clicks and Space only ever tick and untick it.
class AnswerBox : public QCheckBox {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawLook(QPainter& painter) const;
};

}  // namespace tremolanda
