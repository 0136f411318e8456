#include "desktop/unmovable.h"

#include <windows.h>

#include <commctrl.h>

namespace tremolanda {
namespace {

// The window commands refused: a caption drag, a border drag and the keyboard's Alt+Space menu
// all end in Move or Size. Qt hands WM_SYSCOMMAND to no application-wide filter, so the refusal
// sits in the window's own procedure.
bool isRefused(WPARAM command)
{
    const WPARAM kind = command & 0xFFF0;
    return kind == SC_MOVE || kind == SC_SIZE || kind == SC_MINIMIZE || kind == SC_MAXIMIZE;
}

LRESULT CALLBACK refuseMoves(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                             DWORD_PTR /*data*/)
{
    if (message == WM_SYSCOMMAND && isRefused(wParam)) {
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, refuseMoves, 0);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The system menu's commands that this window refuses, so that the menu offers only closing.
constexpr UINT refusedMenuCommands[] = {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE};

}  // namespace

void forbidMoving(QWidget& window)
{
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    SetWindowSubclass(hwnd, refuseMoves, 0, 0);  // the same procedure and id again only updates it
    if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
        for (const UINT command : refusedMenuCommands) {
            DeleteMenu(menu, command, MF_BYCOMMAND);
        }
    }
}

}  // namespace tremolanda
