#include "desktop/frame_extents.h"

#include "x11_connection.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace tremolanda {

QMargins expectedFrameMargins(const QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return {};
    }
    const xcb_atom_t request = x11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported
        = x11::property(connection, x11::rootWindow(connection), x11::atom(connection, "_NET_SUPPORTED"));
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = x11::atom(connection, "_NET_FRAME_EXTENTS");
    x11::askWindowManager(connection, id, request, {});
    // Managers answer within a few milliseconds; one that does not leaves the window unframed here.
    const QDeadlineTimer deadline(300);
    while (!deadline.hasExpired()) {
        const std::vector<std::uint32_t> sides = x11::property(connection, id, extents);
        if (sides.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            const auto logical
                = [ratio](std::uint32_t side) { return static_cast<int>(std::lround(side / ratio)); };
            return {logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3])};
        }
        QThread::msleep(2);
    }
    return {};
}

// Qt reads the manager's frame extents of a shown window itself.
QMargins drawnFrameMargins(const QWidget& /*window*/) { return {}; }

}  // namespace tremolanda
