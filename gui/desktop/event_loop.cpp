#include "desktop/event_loop.h"

#include <QApplication>

namespace tremolanda {

int runEventLoop(std::unique_ptr<Kept> /*kept: goes as this returns*/) { return QApplication::exec(); }

void endRun() { QCoreApplication::quit(); }

}  // namespace tremolanda
