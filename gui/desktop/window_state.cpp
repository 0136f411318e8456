#include "window_state.h"

#include "frame_extents.h"
#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tremolanda {
namespace {

// What a window manager may do to the window anyway, and the window undoes at once.
constexpr Qt::WindowStates refusedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches the window's moves, sizes and states, its screen and its frame, and undoes what it must.
class WindowKeeper final : public QObject {
public:
    WindowKeeper(QWidget& window, QMargins frame) : QObject(&window), window_(window), frame_(frame)
    {
        window.installEventFilter(this);
        // A frame drawn late, or given back after full screen, moves the window's home.
        followDrawnFrame(window, *this, [this](QMargins /*frame*/) { stayCentred(); });
        followScreen(window.screen());
        connect(window.windowHandle(), &QWindow::screenChanged, this, &WindowKeeper::followScreen);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::Move:
                stayCentred();  // whatever moved the window: it does not move
                break;
            case QEvent::Resize: keepSize(); break;
            case QEvent::WindowStateChange: refuseStates(); break;
            default: break;
            }
        }
        return false;  // the window sees every event as before
    }

private:
    // A window manager that resizes the window anyway: back to its one size.
    void keepSize()
    {
        if (window_.isVisible() && window_.size() != window_.minimumSize()) {
            QTimer::singleShot(0, this, [this] { window_.resize(window_.minimumSize()); });
        } else {
            stayCentred();  // back at its size, from full screen say, and maybe still where that put it
        }
    }

    // A window manager that minimises, maximises or fills the screen with it anyway: it comes back
    // at once, as it was, with the focus where it was.
    void refuseStates()
    {
        if ((window_.windowState() & refusedStates) != 0) {
            QTimer::singleShot(0, this, &WindowKeeper::restore);
        } else {
            stayCentred();
        }
    }

    void restore()
    {
        // Clears the refused states; show() would fill the page again in the browser.
        window_.showNormal();
        window_.raise();
        window_.activateWindow();
    }

    // A new screen size, a panel that comes or goes, or another screen: centred again there.
    void followScreen(QScreen* screen)
    {
        disconnect(screenGeometry_);
        disconnect(screenArea_);
        if (screen == nullptr) {
            return;
        }
        screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, &WindowKeeper::stayCentred);
        screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &WindowKeeper::stayCentred);
        stayCentred();
    }

    void stayCentred()
    {
        // Full screen, maximised or of another size, the window is still on its way back: a place
        // set now would become the one the manager restores it to, and would be reckoned for the
        // wrong size.
        if (!window_.isVisible() || returning_ || !platformPlacesWindows()
            || (window_.windowState() & refusedStates) != 0 || window_.size() != window_.minimumSize()) {
            return;
        }
        const QPoint home = centredClientPosition(window_, frameMargins(window_, frame_));
        if (window_.geometry().topLeft() != home) {
            returning_ = true;
            window_.setGeometry(QRect(home, window_.size()));
            returning_ = false;
        }
    }

    QWidget& window_;
    QMargins frame_;  // as the window manager announced it before the window opened
    bool returning_ = false;
    QMetaObject::Connection screenGeometry_;
    QMetaObject::Connection screenArea_;
};

}  // namespace

void holdWindowState(QWidget& window, QMargins frame)
{
    new WindowKeeper(window, frame);  // owned by the window
    holdPlatformWindowState(window);
}

}  // namespace tremolanda
