#pragma once

#include "desktop/event_loop.h"

#include <memory>

namespace tremolanda {

// The whole run on the running QApplication: opens the title window, and returns when the
// run ends, with every window of the run gone. The toolkit's application object, when given,
// is kept as long as the run: in the browser that is past main()'s end.
int runProgram(std::unique_ptr<Kept> toolkit = nullptr);

}  // namespace tremolanda
