#pragma once

#include <QProxyStyle>

namespace tremolanda {

// The window's style, with a focus mark that shows on the small answer boxes too: the
// platform style marks only a box's caption, and these boxes show none. The focused box's
// square gets a thick yellow rim inside a black one, clear against the teal background and
// the white square alike.
class FocusRingStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace tremolanda
