#include "desktop/desktop_needed.h"
#include "desktop/event_loop.h"
#include "desktop/platform_choice.h"
#include "desktop/screen_reader_bridge.h"
#include "program.h"
#include "text/early_fonts.h"
#include "text/embedded_faces.h"

#include "tremolanda_version.h"

#include <QApplication>

#include <memory>

namespace {

// The application object with the argument count it holds a reference to, both kept by the run.
struct Toolkit final : tremolanda::Kept {
    Toolkit(int count, char** arguments) : argc(count), application(argc, arguments) {}

    int argc;
    QApplication application;
};

}  // namespace

int main(int argc, char* argv[])
{
    tremolanda::askForPlatform();
    tremolanda::bridgeToScreenReaders();
    tremolanda::EarlyFontSetUp fonts;
    tremolanda::DesktopNeeded desktop;
    auto toolkit = std::make_unique<Toolkit>(argc, argv);
    desktop.started();
    fonts.finish();
    tremolanda::addEmbeddedFaces();
    QApplication::setApplicationName(QString::fromUtf8(tremolanda::identity::applicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(tremolanda::identity::applicationVersion));
    QApplication::setOrganizationName(QString::fromUtf8(tremolanda::identity::organizationName));
    // Lets Wayland desktops match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tremolanda::identity::desktopFileName));
    return tremolanda::runProgram(std::move(toolkit));
}
