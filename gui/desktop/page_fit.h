#pragma once

#include <QWidget>

namespace tremolanda {

// Keeps a window that is opening wholly in view where the screen is a page of any size (the
// browser): the page is told the frame the window needs and scales its screen down to hold it,
// and a new page size that leaves the window partly outside puts it back in the centre. On X11
// and Windows the screen is the desktop's, and it does nothing.
void keepInPage(QWidget& window);

}  // namespace tremolanda
