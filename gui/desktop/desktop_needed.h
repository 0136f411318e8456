#pragma once

namespace tremolanda {

// Guards the making of the QApplication: should the toolkit find no display to open, the
// program says in one line that it needs a graphical desktop and exits with status 1, where
// the toolkit would print its advice to reinstall and abort. The messages Qt writes while it
// starts are held back until it has started, then passed on, so that failure stays one line.
class DesktopNeeded {
public:
    DesktopNeeded();
    ~DesktopNeeded();
    DesktopNeeded(const DesktopNeeded&) = delete;
    DesktopNeeded& operator=(const DesktopNeeded&) = delete;

    // The toolkit has started: what it wrote meanwhile goes out, and its messages flow again.
    void started();
};

}  // namespace tremolanda
