#pragma once

#include <memory>

namespace tremolanda {

// Something the run must keep for as long as it lasts: its windows, main()'s application object.
class Kept {
public:
    Kept() = default;
    virtual ~Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
};

// Runs the toolkit's event loop until the run ends, and returns the program's exit status. On a
// desktop the run ends when endRun() is called, and what it kept goes with it. In the browser the
// loop returns into the page at once, without coming back to the caller's frames; the page's
// events drive the run from then on, and what it kept stays as long as the page.
int runEventLoop(std::unique_ptr<Kept> kept);

// Ends the run: on a desktop the program ends; in the browser, where a page cannot close its own
// tab, the windows go and the page says that the exercise is over.
void endRun();

}  // namespace tremolanda
