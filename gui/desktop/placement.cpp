#include "placement.h"

#include "frame_extents.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace tremolanda {
namespace {

// Centred along one axis; a frame longer than the room starts at the edge that must stay in.
int centredStart(int length, int roomStart, int roomLength, bool keepEnd)
{
    if (length <= roomLength) {
        return roomStart + (roomLength - length) / 2;
    }
    return keepEnd ? roomStart + roomLength - length : roomStart;
}

// Watches a shown window until its manager has framed it, then centres its frame, once.
class CentredOnceFramed : public QObject {
public:
    explicit CentredOnceFramed(QWidget& window) : QObject(&window), window_(window)
    {
        connect(&look_, &QTimer::timeout, this, &CentredOnceFramed::look);
        look_.start(std::chrono::milliseconds(10));
    }

private:
    void look()
    {
        const QMargins frame = drawnFrameMargins(window_);
        if (window_.isVisible() && !frame.isNull()) {
            window_.setGeometry(QRect(centredClientPosition(window_, frame), window_.size()));
            deleteLater();
        } else if (deadline_.hasExpired()) {
            deleteLater();  // no manager frames it: the client area stays centred
        }
    }

    QWidget& window_;
    QTimer look_;
    QDeadlineTimer deadline_{2000};
};

// The frame the manager drew round another of the program's windows, which it most likely draws
// round this one too; none while no other is framed.
QMargins frameOfAnotherWindow(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible()) {
            if (const QMargins drawn = drawnFrameMargins(*other); !drawn.isNull()) {
                return drawn;
            }
        }
    }
    return {};
}

}  // namespace

QPoint centredFrame(QSize frame, QRect available)
{
    return {centredStart(frame.width(), available.left(), available.width(), true),
            centredStart(frame.height(), available.top(), available.height(), false)};
}

QPoint centredClientPosition(const QWidget& window, QMargins frame)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return window.geometry().topLeft();
    }
    return centredFrame(window.size().grownBy(frame), screen->availableGeometry())
        + QPoint(frame.left(), frame.top());
}

QMargins placeCentredBeforeShowing(QWidget& window)
{
    if (!platformPlacesWindows()) {
        return {};
    }
    window.winId();  // the window manager can tell the frame only of a window that exists
    const QMargins announced = expectedFrameMargins(window);
    // Mutter 48 and KWin on Wayland tell no frame ahead: the one round the title window is the guess.
    const QMargins frame = announced.isNull() ? frameOfAnotherWindow(window) : announced;
    window.setGeometry(QRect(centredClientPosition(window, frame), window.size()));
    if (announced.isNull()) {
        new CentredOnceFramed(window);  // owned by the window
    }
    return frame;
}

QMargins frameMargins(const QWidget& window, QMargins expected)
{
    // The manager's own word first: Qt may keep margins it read before the frame was built.
    const QMargins drawn = drawnFrameMargins(window);
    if (!drawn.isNull()) {
        return drawn;
    }
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    if (outer == inner) {
        return expected;
    }
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool platformPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace tremolanda
