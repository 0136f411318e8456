#include "one_press.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace tremolanda {
namespace {

// No desktop lets the keyboard repeat sooner than this, in milliseconds.
constexpr quint64 shortestRepeatDelay = 100;

bool isPressKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

class GestureFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return repeated(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == lastKey_) {
                heldUntil_ = key->timestamp();
            }
            return false;
        }
        // Qt hands a widget the second press of a double click as a double-click event.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return sameGesture(target, *static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    // The keyboard's repeats come as a release and a press at the same instant, once the key
    // has been held for the repeat delay. Qt marks them as repeats only when both have reached
    // it together, which a busy X server may not do. Programs that make key events give them
    // no time, or times a millisecond apart.
    bool repeated(const QKeyEvent& press)
    {
        if (!isPressKey(press.key())) {
            return false;
        }
        const bool sameInstant = press.key() == lastKey_ && press.timestamp() == heldUntil_;
        const bool repeat
            = press.isAutoRepeat() || (sameInstant && heldUntil_ >= pressedAt_ + shortestRepeatDelay);
        if (!repeat) {
            lastKey_ = press.key();
            pressedAt_ = press.timestamp();
            heldUntil_ = pressedAt_;
        }
        return repeat;
    }

    // Whether a press on a button or a box follows the press before it closely enough, in time
    // and place, to be the next click of one double (or triple) click; then it is swallowed. Each
    // click is measured from the one before, so a burst of clicks is one press.
    bool sameGesture(QObject* target, const QMouseEvent& press)
    {
        if (qobject_cast<QAbstractButton*>(target) == nullptr) {
            return false;  // passed on by a control that takes no clicks
        }
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = press.globalPosition() - lastPlace_;
        const bool swallowed = press.button() == lastMouseButton_
            && press.timestamp() - lastTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval())
            && qAbs(moved.x()) <= hints->mouseDoubleClickDistance()
            && qAbs(moved.y()) <= hints->mouseDoubleClickDistance();
        lastMouseButton_ = press.button();
        lastTime_ = press.timestamp();
        lastPlace_ = press.globalPosition();
        return swallowed;
    }

    int lastKey_ = 0;  // the key of the last press that was no repeat
    quint64 pressedAt_ = 0;
    quint64 heldUntil_ = 0;  // its last release, which may be followed by a repeat
    Qt::MouseButton lastMouseButton_ = Qt::NoButton;
    quint64 lastTime_ = 0;
    QPointF lastPlace_;
};

}  // namespace

void pressOncePerGesture(QWidget& window)
{
    // One for the whole program, since a key held on one window goes on repeating on the next.
    QCoreApplication* program = QCoreApplication::instance();
    auto* filter = program->findChild<GestureFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (filter == nullptr) {
        filter = new GestureFilter(program);
    }
    window.installEventFilter(filter);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->installEventFilter(filter);
    }
}

}  // namespace tremolanda

#include "one_press.moc"
