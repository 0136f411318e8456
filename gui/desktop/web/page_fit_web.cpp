#include "desktop/page_fit.h"

#include "desktop/frame_extents.h"
#include "desktop/placement.h"

#include <QScreen>
#include <QWindow>

#include <emscripten/val.h>

namespace tremolanda {
namespace {

// Watches the screen under a window: a page of another size, turned or zoomed, gives a screen of
// another size, and a frame left partly outside it goes back to the centre.
class KeptInPage : public QObject {
public:
    explicit KeptInPage(QWidget& window) : QObject(&window), window_(window)
    {
        follow(window.screen());
        connect(window.windowHandle(), &QWindow::screenChanged, this, &KeptInPage::follow);
    }

private:
    void follow(QScreen* screen)
    {
        disconnect(geometry_);
        disconnect(area_);
        if (screen != nullptr) {
            geometry_ = connect(screen, &QScreen::geometryChanged, this, &KeptInPage::keepInside);
            area_ = connect(screen, &QScreen::availableGeometryChanged, this, &KeptInPage::keepInside);
        }
    }

    void keepInside()
    {
        const QScreen* screen = window_.screen();
        if (!window_.isVisible() || screen == nullptr) {
            return;
        }
        const QMargins frame = frameMargins(window_, expectedFrameMargins(window_));
        if (!screen->availableGeometry().contains(window_.geometry().marginsAdded(frame))) {
            window_.setGeometry(QRect(centredClientPosition(window_, frame), window_.size()));
        }
    }

    QWidget& window_;
    QMetaObject::Connection geometry_;
    QMetaObject::Connection area_;
};

}  // namespace

void keepInPage(QWidget& window)
{
    window.winId();  // the toolkit knows the frame it draws once the window exists
    const QSize frame = window.size().grownBy(expectedFrameMargins(window));
    emscripten::val::module_property("tremolandaFit")(frame.width(), frame.height());
    new KeptInPage(window);  // owned by the window
}

}  // namespace tremolanda
