#pragma once

namespace tremolanda {

// The whole run on the running QApplication: opens the title window, and returns when the
// run ends, with every window of the run gone.
int runProgram();

}  // namespace tremolanda
