#include "desktop/frame_extents.h"

#include <QWindow>

#include <windows.h>

#include <dwmapi.h>

#include <cmath>

namespace tremolanda {

// Windows draws the frame itself, from the window's style, so once the native window exists its
// frame is known. Qt leaves out the borders that the desktop's compositor keeps invisible; where
// no compositor runs (Wine, for one) every border of the frame is drawn, and counts.
QMargins drawnFrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return {};
    }
    BOOL composed = FALSE;
    if (SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed) {
        return handle->frameMargins();
    }
    const auto native = reinterpret_cast<HWND>(handle->winId());
    RECT outer{};
    RECT client{};
    POINT origin{};
    if (!GetWindowRect(native, &outer) || !GetClientRect(native, &client)
        || !ClientToScreen(native, &origin)) {
        return handle->frameMargins();
    }
    // Rounded up: at a fractional scale a frame taken a little wide stays on the screen whole.
    const qreal ratio = handle->devicePixelRatio();
    const auto logical = [ratio](LONG side) { return static_cast<int>(std::ceil(side / ratio)); };
    return {logical(origin.x - outer.left), logical(origin.y - outer.top),
            logical(outer.right - (origin.x + client.right)),
            logical(outer.bottom - (origin.y + client.bottom))};
}

QMargins expectedFrameMargins(const QWidget& window) { return drawnFrameMargins(window); }

// Windows draws the frame from the window's style, which nothing changes once it exists.
void followDrawnFrame(QWidget& /*window*/, QObject& /*owner*/, std::function<void(QMargins)> /*changed*/) {}

}  // namespace tremolanda
