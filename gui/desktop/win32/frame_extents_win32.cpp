#include "desktop/frame_extents.h"

#include <QWindow>

namespace tremolanda {

// Windows draws the frame itself, from the window's style: once the native window exists, Qt has
// its margins.
QMargins expectedFrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QMargins drawnFrameMargins(const QWidget& window) { return expectedFrameMargins(window); }

}  // namespace tremolanda
