#pragma once

#include <QPainter>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace tremolanda {

// Paints a control's look from the toolkit's pixmap cache: each distinct look is drawn once,
// on a clear pixmap over which whatever the look leaves uncovered shows through as before,
// and copied from then on, with the same pixels as drawing afresh. `state` and `text` name
// what the look depends on besides the control's class, size, scale and palette colours,
// which count too. At a fractional scale a copy would not line up with the screen's pixels,
// so there it draws afresh.
void paintCachedLook(QWidget& widget, std::uint32_t state, const QString& text,
                     const std::function<void(QPainter&)>& draw);

}  // namespace tremolanda
