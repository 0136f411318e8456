// The platform the program asks Qt for, from the environment it is started in: X11 wherever an X
// display is offered, the user's own choice above all.
#include "desktop/platform_choice.h"

#include <QtTest>

namespace {

// A null value stands for a variable that is not set at all.
void setVariable(const char* name, const QByteArray& value)
{
    // QByteArray() is null while QByteArray("") is empty but not null, so isNull() rather than
    // isEmpty() has to decide here; with isEmpty() the rows that set a variable to nothing would
    // remove it instead.
    if (value.isNull()) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}

}  // namespace

class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void platformAsked_data();
    void platformAsked();
};

void PlatformChoiceTest::platformAsked_data()
{
    QTest::addColumn<QByteArray>("userPlatform");
    QTest::addColumn<QByteArray>("xDisplay");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("asked");
    // Null, not merely empty: as an input it removes the variable, and as the expected result it
    // means QT_QPA_PLATFORM must still be missing after the call.
    const QByteArray unset;
    const QByteArray x11First("xcb;wayland");
    // clang-format off
    QTest::newRow("X11 desktop")                        << unset << QByteArray(":0") << unset                   << QByteArray("x11")     << x11First;
    QTest::newRow("X display without a session type")  << unset << QByteArray(":1") << unset                   << unset                 << x11First;
    QTest::newRow("Wayland desktop with XWayland")      << unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << x11First;
    QTest::newRow("Wayland display, no session type")   << unset << QByteArray(":0") << QByteArray("wayland-1") << unset                 << x11First;
    QTest::newRow("Wayland desktop without XWayland")   << unset << unset            << QByteArray("wayland-0") << QByteArray("wayland") << unset;
    // DISPLAY exists here but holds nothing; the expected result is the same as in the row above,
    // where it is missing.
    QTest::newRow("empty DISPLAY is no X display")      << unset << QByteArray("")   << QByteArray("wayland-0") << QByteArray("wayland") << unset;
    QTest::newRow("no display at all")                  << unset << unset            << unset                   << unset                 << unset;
    // QT_QPA_PLATFORM is set but empty before the call, and the call has to replace it with
    // "xcb;wayland".
    QTest::newRow("empty platform is no choice")        << QByteArray("") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << x11First;
    QTest::newRow("user asks for Wayland")              << QByteArray("wayland")   << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("user asks for X11")                  << QByteArray("xcb")       << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("xcb");
    QTest::newRow("user asks for offscreen")            << QByteArray("offscreen") << QByteArray(":0") << unset                   << QByteArray("x11")     << QByteArray("offscreen");
    QTest::newRow("user's platform without a display")  << QByteArray("wayland")   << unset            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("wayland");
    // clang-format on
}

void PlatformChoiceTest::platformAsked()
{
    QFETCH(QByteArray, userPlatform);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, asked);
    // The environment belongs to the whole process and outlives a row, so all four variables are
    // written or removed each time; otherwise the "xcb;wayland" left by one row would look like
    // the user's choice in the next.
    setVariable("QT_QPA_PLATFORM", userPlatform);
    setVariable("DISPLAY", xDisplay);
    setVariable("WAYLAND_DISPLAY", waylandDisplay);
    setVariable("XDG_SESSION_TYPE", sessionType);

    tremolanda::askForPlatform();

    // Presence is compared on its own because a null and an empty QByteArray compare equal: the
    // comparison of values below would accept a variable set to "" where none is expected.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !asked.isNull());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), asked);
}

// No application object is created: Qt reads QT_QPA_PLATFORM when the GUI application is
// constructed, and this test only looks at the variable.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platform_choice.moc"
