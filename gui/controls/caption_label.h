#pragma once

#include <QLabel>

namespace tremolanda {

// A label that draws its caption with drawWrappedText: its lines as far apart on every Qt, where
// QLabel's follow each Qt's metrics of the face.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tremolanda
