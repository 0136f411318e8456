#include "one_press.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include <utility>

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
        case QEvent::MouseButtonDblClick:
            return secondClickElsewhere(target, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return std::exchange(swallowing_, false);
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

    // Whether a press on a button follows a press on another button closely enough, in time
    // and place, to be the second click of a double click; then it is swallowed, up to its
    // release.
    bool secondClickElsewhere(QObject* target, const QMouseEvent& press)
    {
        auto* button = qobject_cast<QAbstractButton*>(target);
        if (button == nullptr) {
            return false;  // passed on by a control that takes no clicks
        }
        if (press.timestamp() == lastTime_ && button == lastTarget_) {
            return swallowing_;  // the same press, once as a press and once as a double click
        }
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = press.globalPosition() - lastPlace_;
        const bool secondClick = lastPressed_ != nullptr && press.button() == lastMouseButton_
            && press.timestamp() - lastTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval())
            && qAbs(moved.x()) <= hints->mouseDoubleClickDistance()
            && qAbs(moved.y()) <= hints->mouseDoubleClickDistance();
        swallowing_ = secondClick && button != lastPressed_;
        // A double click ends with its second click; a third starts afresh.
        lastPressed_ = secondClick ? nullptr : button;
        lastTarget_ = button;
        lastMouseButton_ = press.button();
        lastTime_ = press.timestamp();
        lastPlace_ = press.globalPosition();
        return swallowing_;
    }

    int lastKey_ = 0;  // the key of the last press that was no repeat
    quint64 pressedAt_ = 0;
    quint64 heldUntil_ = 0;  // its last release, which may be followed by a repeat
    QPointer<QAbstractButton> lastPressed_;  // by the first click of a possible double click
    QPointer<QAbstractButton> lastTarget_;
    Qt::MouseButton lastMouseButton_ = Qt::NoButton;
    quint64 lastTime_ = 0;
    QPointF lastPlace_;
    bool swallowing_ = false;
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
