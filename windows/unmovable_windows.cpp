#include "unmovable.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>

#include <windows.h>

namespace tremolanda {
namespace {

// Refuses the window's Move and Size commands, which a caption drag, a border drag and the
// keyboard's Alt+Space menu all end in.
class MoveRefusal : public QObject, public QAbstractNativeEventFilter {
public:
    MoveRefusal(QWidget& window, HWND hwnd) : QObject(&window), hwnd_(hwnd)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MoveRefusal() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MoveRefusal(const MoveRefusal&) = delete;
    MoveRefusal& operator=(const MoveRefusal&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->hwnd != hwnd_ || msg->message != WM_SYSCOMMAND) {
            return false;
        }
        const WPARAM command = msg->wParam & 0xFFF0;
        if (command == SC_MOVE || command == SC_SIZE || command == SC_MINIMIZE || command == SC_MAXIMIZE) {
            *result = 0;
            return true;
        }
        return false;
    }

private:
    HWND hwnd_;
};

// The system menu's commands that this window refuses, so that the menu offers only closing.
constexpr UINT refusedCommands[] = {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE};

}  // namespace

void forbidMoving(QWidget& window)
{
    if (window.findChild<MoveRefusal*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    new MoveRefusal(window, hwnd);  // owned by the window
    if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
        for (const UINT command : refusedCommands) {
            DeleteMenu(menu, command, MF_BYCOMMAND);
        }
    }
}

}  // namespace tremolanda
