#include "desktop/window_state.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

namespace tremolanda {

namespace {

// States of _NET_WM_STATE the window never keeps; the last is openbox's "undecorated".
constexpr std::array refusedStates{"_NET_WM_STATE_SHADED", "_NET_WM_STATE_MAXIMIZED_VERT",
                                   "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN",
                                   "_OB_WM_STATE_UNDECORATED"};
constexpr std::uint32_t removeState = 0;
constexpr std::uint32_t fromApplication = 1;

// Watches the window's properties as the manager writes them, and asks for each refused change
// to be undone.
class StateKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    StateKeeper(xcb_connection_t* connection, QWidget& window) :
        QObject(&window),
        connection_(connection),
        window_(&window),
        id_(static_cast<xcb_window_t>(window.winId())),
        netWmState_(x11::atom(connection, "_NET_WM_STATE")),
        netWmDesktop_(x11::atom(connection, "_NET_WM_DESKTOP"))
    {
        std::transform(refusedStates.begin(), refusedStates.end(), refused_.begin(),
                       [connection](const char* name) { return x11::atom(connection, name); });
        // The desktop in view as the window opens is its desktop for the whole run.
        const std::vector<std::uint32_t> current = x11::property(
            connection, x11::rootWindow(connection), x11::atom(connection, "_NET_CURRENT_DESKTOP"));
        if (current.size() == 1) {
            home_ = current.front();
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        const xcb_property_notify_event_t* change
            = eventType == "xcb_generic_event_t" ? x11::propertyChange(message) : nullptr;
        if (change == nullptr) {
            return false;
        }
        if (change->window == id_ && change->atom == netWmState_) {
            undoRefusedStates();
        } else if (change->window == id_ && change->atom == netWmDesktop_) {
            returnToDesktop();
        }
        return false;  // Qt reads the same changes for its own bookkeeping
    }

private:
    void undoRefusedStates()
    {
        const std::vector<std::uint32_t> states = x11::property(connection_, id_, netWmState_);
        for (const xcb_atom_t state : refused_) {
            if (std::find(states.begin(), states.end(), state) != states.end()) {
                x11::askWindowManager(connection_, id_, netWmState_,
                                      {removeState, state, 0, fromApplication});
            }
        }
    }

    void returnToDesktop()
    {
        const std::vector<std::uint32_t> desktop = x11::property(connection_, id_, netWmDesktop_);
        if (desktop.size() != 1) {
            return;
        }
        if (!home_) {
            home_ = desktop.front();
        } else if (desktop.front() != *home_) {
            x11::askWindowManager(connection_, id_, netWmDesktop_, {*home_, fromApplication});
            // Leaving the desktop took the focus away: it comes back with the window.
            window_->activateWindow();
        }
    }

    xcb_connection_t* connection_;
    QWidget* window_;
    xcb_window_t id_;
    xcb_atom_t netWmState_;
    xcb_atom_t netWmDesktop_;
    std::array<xcb_atom_t, refusedStates.size()> refused_{};
    std::optional<std::uint32_t> home_;
};

}  // namespace

void holdPlatformWindowState(QWidget& window)
{
    if (xcb_connection_t* connection = x11::connection()) {
        new StateKeeper(connection, window);  // owned by the window
    }
}

}  // namespace tremolanda
