#pragma once

#include <thread>

namespace tremolanda {

// Reads the system's font configuration and its lists of installed fonts on a thread of its
// own, while the toolkit connects to the display, so that the first window does not wait for
// them. Where the toolkit finds its fonts some other way, it does nothing.
class EarlyFontSetUp {
public:
    EarlyFontSetUp();
    ~EarlyFontSetUp();
    EarlyFontSetUp(const EarlyFontSetUp&) = delete;
    EarlyFontSetUp& operator=(const EarlyFontSetUp&) = delete;

    // Waits until the set-up is done. Call it before the first window is made: from then on
    // the toolkit reads the fonts, and it must find the work done rather than start it again.
    void finish();

private:
    std::thread thread_;
};

}  // namespace tremolanda
