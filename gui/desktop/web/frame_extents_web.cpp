#include "desktop/frame_extents.h"

#include <QWindow>

namespace tremolanda {

// The toolkit draws the title bar itself in the page, and knows its margins once the window exists.
QMargins expectedFrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace tremolanda
