/*
 * Finds how wide a frame the window manager draws round a window, from the _NET_FRAME_EXTENTS
 * property it writes on that window. Before the window is shown, expectedFrameMargins asks the
 * manager for an estimate and waits briefly for it; drawnFrameMargins reads what is set now, and
 * followDrawnFrame reports later rewrites. They share one reading and conversion,
 * announcedMargins. Without an X connection the margins are zero and nothing is followed.
 */
#include "desktop/frame_extents.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tremolanda {

namespace {

// The window's _NET_FRAME_EXTENTS in the toolkit's units; none where the manager has not set them.
std::optional<QMargins> announcedMargins(xcb_connection_t* connection, const QWidget& window)
{
    const std::vector<std::uint32_t> sides = x11::property(
        connection, static_cast<xcb_window_t>(window.winId()), x11::atom(connection, "_NET_FRAME_EXTENTS"));
    // An unset property reads as empty, so this also tells "no answer yet" from a frame of four
    // zeros, which counts as an answer.
    if (sides.size() != 4) {
        return std::nullopt;
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t side) { return static_cast<int>(std::lround(side / ratio)); };
    // The property runs left, right, top, bottom, but QMargins takes left, top, right, bottom. At
    // ratio 2, {2, 2, 56, 10} becomes left 1, top 28, right 1, bottom 5.
    return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
}

// Reads the window's frame again each time the manager rewrites _NET_FRAME_EXTENTS.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(xcb_connection_t* connection, const QWidget& window, QObject& owner,
               std::function<void(QMargins)> changed) :
        QObject(&owner),
        connection_(connection),
        window_(window),
        id_(static_cast<xcb_window_t>(window.winId())),
        extents_(x11::atom(connection, "_NET_FRAME_EXTENTS")),
        changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        const xcb_property_notify_event_t* change
            = eventType == "xcb_generic_event_t" ? x11::propertyChange(message) : nullptr;
        if (change == nullptr) {
            return false;
        }
        // The filter sees the whole application's events, so both window and atom must match. A
        // deleted property is notified too, and reaches the callback as zero margins.
        if (change->window == id_ && change->atom == extents_) {
            changed_(announcedMargins(connection_, window_).value_or(QMargins()));
        }
        return false;  // Qt reads the same change for its own frame margins
    }

private:
    xcb_connection_t* connection_;
    const QWidget& window_;
    xcb_window_t id_;
    xcb_atom_t extents_;
    std::function<void(QMargins)> changed_;
};

}  // namespace

QMargins expectedFrameMargins(const QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    if (connection == nullptr) {
        return {};
    }
    const xcb_atom_t request = x11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported
        = x11::property(connection, x11::rootWindow(connection), x11::atom(connection, "_NET_SUPPORTED"));
    // A manager that does not list the request would not answer it, and the wait below would run
    // its full 300 ms for nothing.
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return {};
    }
    x11::askWindowManager(connection, static_cast<xcb_window_t>(window.winId()), request, {});
    // Managers answer within a few milliseconds; one that does not leaves the window unframed here.
    const QDeadlineTimer deadline(300);
    // Reads the property itself rather than waiting for its event, so no event loop need run; the
    // calling thread is blocked meanwhile.
    while (!deadline.hasExpired()) {
        if (const std::optional<QMargins> margins = announcedMargins(connection, window)) {
            return *margins;
        }
        QThread::msleep(2);
    }
    return {};
}

QMargins drawnFrameMargins(const QWidget& window)
{
    xcb_connection_t* connection = x11::connection();
    return connection != nullptr ? announcedMargins(connection, window).value_or(QMargins()) : QMargins();
}

void followDrawnFrame(QWidget& window, QObject& owner, std::function<void(QMargins)> changed)
{
    if (xcb_connection_t* connection = x11::connection()) {
        new FrameWatch(connection, window, owner, std::move(changed));  // owned by the owner
    }
}

}  // namespace tremolanda
