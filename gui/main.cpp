#include "desktop/desktop_needed.h"
#include "desktop/platform_choice.h"
#include "program.h"
#include "text/early_fonts.h"

#include "tremolanda_version.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tremolanda::askForPlatform();
    tremolanda::EarlyFontSetUp fonts;
    tremolanda::DesktopNeeded desktop;
    QApplication app(argc, argv);
    desktop.started();
    fonts.finish();
    QApplication::setApplicationName(QString::fromUtf8(tremolanda::identity::applicationName));
    QApplication::setApplicationVersion(QString::fromUtf8(tremolanda::identity::applicationVersion));
    QApplication::setOrganizationName(QString::fromUtf8(tremolanda::identity::organizationName));
    // Lets Wayland desktops match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tremolanda::identity::desktopFileName));
    return tremolanda::runProgram();
}
