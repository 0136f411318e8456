#include "desktop/page_fit.h"

namespace tremolanda {

// The desktop's screen is as big as it is: the windows keep their own sizes on it.
void keepInPage(QWidget& /*window*/) {}

}  // namespace tremolanda
