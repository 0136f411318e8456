#include "desktop/event_loop.h"

#include <QApplication>
#include <QWidget>

#include <emscripten/val.h>

namespace tremolanda {

int runEventLoop(std::unique_ptr<Kept> kept)
{
    // No window manager activates the first window in the page, and the keys go to the active one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->activateWindow();
        }
    }
    // exec() hands the page back to the browser by unwinding the stack, destructors and all: the
    // page holds what the run keeps from here on, until it is reloaded or closed.
    [[maybe_unused]] const Kept* heldByThePage = kept.release();
    return QApplication::exec();
}

void endRun()
{
    // The page's own message, in place of the windows it takes away: the exercise is over, and it
    // can start again.
    emscripten::val::module_property("tremolandaRunEnded")();
}

}  // namespace tremolanda
