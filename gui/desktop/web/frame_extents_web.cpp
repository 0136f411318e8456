#include "desktop/frame_extents.h"

#include <QWindow>

namespace tremolanda {

// The toolkit draws the title bar itself in the page, and knows its margins once the window exists.
QMargins drawnFrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QMargins expectedFrameMargins(const QWidget& window) { return drawnFrameMargins(window); }

// The toolkit draws the title bar from the window's flags, which nothing changes once it exists.
void followDrawnFrame(QWidget& /*window*/, QObject& /*owner*/, std::function<void(QMargins)> /*changed*/) {}

}  // namespace tremolanda
