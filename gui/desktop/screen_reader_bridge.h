#pragma once

namespace tremolanda {

// Lets the platform's screen readers read the controls' accessible interfaces, before the
// QApplication is made. On the desktops Qt's own bridge does it (AT-SPI, UI Automation); in the
// browser, which Qt gives none, the page carries a hidden copy of the windows in its own HTML,
// kept in step with every change, and speaks each announcement through a live region.
void bridgeToScreenReaders();

}  // namespace tremolanda
