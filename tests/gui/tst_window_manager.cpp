// The two windows under a real X11 window manager, read as the manager sees them: the frames it
// draws, the states it records and the actions it offers. Other programs (wmctrl, xdotool,
// xrandr) make every attempt on the exercise window that a pupil's desktop can make.
#include "desktop/frame_extents.h"
#include "desktop/platform_choice.h"
#include "desktop/x11/x11_connection.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "script.h"
#include "support.h"
#include "tremolanda_version.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <signal.h>

using namespace tremolanda;

namespace {

constexpr std::uint32_t normalState = 1;  // WM_STATE's NormalState
constexpr std::uint32_t motifFunctions = 1U << 0;
constexpr std::uint32_t motifClose = 1U << 5;
constexpr int settle = 400;  // ms for the manager and the window to have their say
// How long a manager may take to answer, in ms: on a loaded machine mutter took over Qt's own 5 s
// to frame a new window or to carry out another program's move.
constexpr int managerPatience = 30000;

xcb_connection_t* display() { return x11::connection(); }

xcb_window_t idOf(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

std::vector<std::uint32_t> windowProperty(xcb_window_t window, const char* name)
{
    return x11::property(display(), window, x11::atom(display(), name));
}

// A property's first item; 0xFFFFFFFF where the property is not set.
std::uint32_t firstItem(xcb_window_t window, const char* name)
{
    const std::vector<std::uint32_t> items = windowProperty(window, name);
    return items.empty() ? 0xFFFFFFFFU : items.front();
}

bool hasAtom(const std::vector<std::uint32_t>& atoms, const char* name)
{
    return std::find(atoms.begin(), atoms.end(), x11::atom(display(), name)) != atoms.end();
}

QRect geometryOf(xcb_window_t window)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(display(), xcb_get_geometry(display(), window), nullptr), &std::free);
    if (!reply) {
        return {};
    }
    const int border = reply->border_width;
    return {reply->x, reply->y, reply->width + 2 * border, reply->height + 2 * border};
}

// The client area on the root window.
QRect clientRect(xcb_window_t window)
{
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            display(), xcb_translate_coordinates(display(), window, x11::rootWindow(display()), 0, 0),
            nullptr),
        &std::free);
    const QRect own = geometryOf(window);
    return reply ? QRect(reply->dst_x, reply->dst_y, own.width(), own.height()) : QRect();
}

// The frame: the manager's window that holds the client, straight under the root, less the
// invisible shadow round the GTK window in which mutter 44 and later draw it. Where that window
// is only the client's size, the manager draws the frame outside it (KWin 6 on Xwayland draws it
// in the compositor), as its _NET_FRAME_EXTENTS say.
QRect frameRect(xcb_window_t window)
{
    const xcb_window_t root = x11::rootWindow(display());
    xcb_window_t current = window;
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(display(), xcb_query_tree(display(), current), nullptr), &std::free);
        if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        current = tree->parent;
    }
    const auto sidesOf = [](xcb_window_t holder, const char* property) {
        const std::vector<std::uint32_t> sides = windowProperty(holder, property);
        return sides.size() == 4 ? QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                                            static_cast<int>(sides[1]), static_cast<int>(sides[3]))
                                 : QMargins();
    };
    const QRect client = clientRect(window);
    const QRect frame = geometryOf(current) - sidesOf(current, "_GTK_FRAME_EXTENTS");
    return current != window && frame != client ? frame : client + sidesOf(window, "_NET_FRAME_EXTENTS");
}

// The part of the screen that panels leave free, as the manager publishes it.
QRect workArea()
{
    const std::vector<std::uint32_t> area = windowProperty(x11::rootWindow(display()), "_NET_WORKAREA");
    if (area.size() < 4) {
        return geometryOf(x11::rootWindow(display()));
    }
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
            static_cast<int>(area[3])};
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Writes the window's _NET_FRAME_EXTENTS as a manager does when it draws, or takes away, its frame.
void announceFrame(xcb_window_t window, const std::vector<std::uint32_t>& sides)
{
    xcb_change_property(display(), XCB_PROP_MODE_REPLACE, window, x11::atom(display(), "_NET_FRAME_EXTENTS"),
                        XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(sides.size()), sides.data());
    xcb_flush(display());
}

// The window manager works in the screen's pixels, the program in its own: QT_SCALE_FACTOR apart.
QSize devicePixels(QSize logical) { return (QSizeF(logical) * qApp->devicePixelRatio()).toSize(); }

const QSize exerciseClient(724, 501);

// A click on one of the buttons openbox draws in the exercise window's title bar, so many px in
// from its right edge.
QString openboxButton(int fromRight)
{
    return QStringLiteral("xdotool mousemove --window %1 ")
        + QString::number(devicePixels(exerciseClient).width() - fromRight) + QStringLiteral(" -10 click 1");
}

bool centredOn(const QRect& frame, const QRect& area)
{
    return (frame.center() - area.center()).manhattanLength() <= 1;
}

// Another program's command; %1 stands for the window's id.
void run(const QString& command, xcb_window_t window)
{
    QStringList words
        = QProcess::splitCommand(command.contains(QLatin1String("%1")) ? command.arg(window) : command);
    const QString program = words.takeFirst();
    QProcess process;
    process.start(program, words);
    QVERIFY2(process.waitForFinished(5000), qPrintable(command));
}

// Whether the manager tells a window's frame before the window is shown: KWin on Wayland does not
// answer, and mutter 48, whose frames a client of its own draws once a window is shown, answers
// with no frame. There the frame is centred as the window appears.
bool managerTellsFrameAhead()
{
    static const bool tells = [] {
        QWidget probe;
        probe.winId();
        return !expectedFrameMargins(probe).isNull();
    }();
    return tells;
}

void waitUntilCentred(xcb_window_t window)
{
    if (!managerTellsFrameAhead()) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            centredOn(frameRect(window), workArea()),
            qPrintable(describe(frameRect(window)) + QStringLiteral(" on ") + describe(workArea())),
            managerPatience);
    }
}

// Whether the X server is a Wayland compositor's Xwayland: Debian 13's offers the XWAYLAND
// extension, Debian 12's (22.1) has none but names its screens XWAYLAND0...
bool onXwayland()
{
    constexpr char name[] = "XWAYLAND";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(display(), xcb_query_extension(display(), sizeof name - 1, name), nullptr),
        &std::free);
    if (reply && reply->present != 0) {
        return true;
    }
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {QStringLiteral("--query")});
    return xrandr.waitForFinished(5000) && xrandr.readAllStandardOutput().contains("XWAYLAND");
}

bool managerRuns()
{
    return display() != nullptr && !qEnvironmentVariableIsEmpty("TREMOLANDA_WINDOW_MANAGER");
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameKnownBeforeShowing();
    void titleWindowOpensCentredAndMovesFreely();
    void titleWindowOffersEveryAction();
    void exerciseWindowOpensCentred();
    void exerciseWindowHoldsItsPlace_data();
    void exerciseWindowHoldsItsPlace();
    void exerciseWindowTakesTheFocusBack_data();
    void exerciseWindowTakesTheFocusBack();
    void exerciseWindowFollowsTheScreen_data();
    void exerciseWindowFollowsTheScreen();
    void exerciseWindowFollowsItsFrame_data();
    void exerciseWindowFollowsItsFrame();
    void exerciseWindowFollowsANewFrame_data();
    void exerciseWindowFollowsANewFrame();
    void windowsOpenCentredUnderASlowManager_data();
    void windowsOpenCentredUnderASlowManager();
    void drillGoesOnAfterwards();
    void programNamesItsEntry();

private:
    void verifyInPlace();

    std::unique_ptr<Form2> title_;
    Form1* exercise_ = nullptr;
    QRect home_;
    std::uint32_t desktop_ = 0;
};

void WindowManagerTest::initTestCase()
{
    if (!qEnvironmentVariableIsEmpty("TREMOLANDA_WINDOW_MANAGER") && display() == nullptr) {
        QFAIL(qPrintable(QStringLiteral("the windows are on Qt's %1 platform, not on X11")
                             .arg(QGuiApplication::platformName())));
    }
    if (!managerRuns()) {
        QSKIP("needs an X server and a window manager: run through with-window-manager.sh");
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

// A manager that tells its frame ahead is asked before the window is shown, and waited for, so
// that the window opens centred rather than jumping there once framed.
void WindowManagerTest::frameKnownBeforeShowing()
{
    QWidget window(nullptr, Qt::Window);
    window.resize(300, 200);
    const QMargins expected = expectedFrameMargins(window);
    // The test's own question, with all the time a manager may take to answer it.
    x11::askWindowManager(display(), idOf(window), x11::atom(display(), "_NET_REQUEST_FRAME_EXTENTS"), {});
    const QDeadlineTimer patience(5000);
    while (windowProperty(idOf(window), "_NET_FRAME_EXTENTS").size() != 4 && !patience.hasExpired()) {
        QTest::qWait(20);
    }
    const std::vector<std::uint32_t> told = windowProperty(idOf(window), "_NET_FRAME_EXTENTS");
    if (told.size() != 4
        || std::all_of(told.begin(), told.end(), [](std::uint32_t side) { return side == 0; })) {
        QSKIP("this manager tells its frame only once the window is framed");
    }
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(windowProperty(idOf(window), "_NET_FRAME_EXTENTS").size(), std::size_t{4},
                              managerPatience);
    QVERIFY(!drawnFrameMargins(window).isNull());
    QCOMPARE(expected, drawnFrameMargins(window));
}

// Centred once, as it opens; a move made at once, before any other event, is the pupil's.
void WindowManagerTest::titleWindowOpensCentredAndMovesFreely()
{
    title_ = std::make_unique<Form2>();
    title_->show();
    const xcb_window_t id = idOf(*title_);
    // Open means framed, as a pupil moves the window by its frame: mutter 48 first writes an empty
    // frame and the drawn one a moment later (250 to 300 ms on a loaded machine).
    QTRY_VERIFY_WITH_TIMEOUT(firstItem(id, "WM_STATE") == normalState && !drawnFrameMargins(*title_).isNull(),
                             managerPatience);
    // The program centres the window on the event that tells it the frame, already on its way.
    QTest::qWait(settle);
    waitUntilCentred(id);
    const QRect frame = frameRect(id);
    QVERIFY2(centredOn(frame, workArea()),
             qPrintable(describe(frame) + QStringLiteral(" on ") + describe(workArea())));

    run(QStringLiteral("wmctrl -i -r %1 -e 0,50,60,-1,-1"), id);
    QTest::qWait(settle);
    QTRY_VERIFY2_WITH_TIMEOUT(clientRect(id).topLeft() == QPoint(50, 60)
                                  || frameRect(id).topLeft() == QPoint(50, 60),
                              qPrintable(describe(frameRect(id))), managerPatience);
    const QRect moved = frameRect(id);
    QTest::qWait(settle);
    QCOMPARE(frameRect(id), moved);
}

void WindowManagerTest::titleWindowOffersEveryAction()
{
    const std::vector<std::uint32_t> actions = windowProperty(idOf(*title_), "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action :
         {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE",
          "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"}) {
        QVERIFY2(hasAtom(actions, action), action);
    }
}

// The frame, title bar included, opens centred on the free area and does not jump afterwards.
void WindowManagerTest::exerciseWindowOpensCentred()
{
    QTest::mouseClick(&testing::button(*title_, "Command1"), Qt::LeftButton);
    exercise_ = title_->form1();
    QVERIFY(exercise_ != nullptr);
    // Where the program put it before the manager framed it: a manager that tells no frame ahead
    // frames it as it framed the title window.
    const QPoint opened = exercise_->geometry().topLeft();
    const xcb_window_t id = idOf(*exercise_);
    QTRY_VERIFY_WITH_TIMEOUT(firstItem(id, "WM_STATE") == normalState
                                 && windowProperty(id, "_NET_FRAME_EXTENTS").size() == 4,
                             managerPatience);
    QTRY_VERIFY_WITH_TIMEOUT(exercise_->isActiveWindow(), managerPatience);
    waitUntilCentred(id);
    home_ = frameRect(id);
    QVERIFY2(centredOn(home_, workArea()),
             qPrintable(describe(home_) + QStringLiteral(" on ") + describe(workArea())));
    for (int look = 0; look < 5; ++look) {
        QTest::qWait(100);
        QCOMPARE(frameRect(id), home_);
    }
    QCOMPARE(clientRect(id).topLeft(), (QPointF(opened) * qApp->devicePixelRatio()).toPoint());
    QCOMPARE(clientRect(id).size(), devicePixels(exerciseClient));
    const std::vector<std::uint32_t> hints = windowProperty(id, "_MOTIF_WM_HINTS");
    QVERIFY(hints.size() >= 2);
    QVERIFY((hints[0] & motifFunctions) != 0);
    QCOMPARE(hints[1], motifClose);
    desktop_ = firstItem(id, "_NET_WM_DESKTOP");

    // The drill under way, with the focus on a check box, so that its place can be checked too.
    testing::button(*exercise_, "Command1").click();
    testing::box(*exercise_, 1).setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &testing::box(*exercise_, 1), managerPatience);
}

void WindowManagerTest::exerciseWindowHoldsItsPlace_data()
{
    QTest::addColumn<QStringList>("commands");
    const auto add = [](const char* name, QStringList commands) { QTest::newRow(name) << commands; };
    add("minimised at another program's request", {QStringLiteral("xdotool windowminimize %1")});
    add("minimise key of icewm", {QStringLiteral("xdotool key --window %1 alt+F9")});
    add("shaded", {QStringLiteral("wmctrl -i -r %1 -b add,shaded")});
    add("maximised", {QStringLiteral("wmctrl -i -r %1 -b add,maximized_vert,maximized_horz")});
    add("maximised vertically", {QStringLiteral("wmctrl -i -r %1 -b add,maximized_vert")});
    add("maximised horizontally", {QStringLiteral("wmctrl -i -r %1 -b add,maximized_horz")});
    add("full screen", {QStringLiteral("wmctrl -i -r %1 -b add,fullscreen")});
    add("sent to another desktop", {QStringLiteral("wmctrl -i -r %1 -t 1")});
    add("resized by another program", {QStringLiteral("wmctrl -i -r %1 -e 0,-1,-1,900,700")});
    add("resized by xdotool", {QStringLiteral("xdotool windowsize %1 500 300")});
    add("moved horizontally", {QStringLiteral("wmctrl -i -r %1 -e 0,40,-1,-1,-1")});
    add("moved vertically", {QStringLiteral("wmctrl -i -r %1 -e 0,-1,40,-1,-1")});
    add("moved both ways", {QStringLiteral("wmctrl -i -r %1 -e 0,40,40,-1,-1")});
    add("moved by xdotool", {QStringLiteral("xdotool windowmove %1 10 700")});
    if (qEnvironmentVariable("TREMOLANDA_WINDOW_MANAGER") == QLatin1String("openbox")) {
        // Openbox's own minimise and maximise buttons.
        add("openbox's minimise button", {openboxButton(40)});
        add("openbox's maximise button", {openboxButton(30)});
    }
    add("title bar dragged",
        {QStringLiteral("xdotool mousemove --window %1 300 -10 mousedown 1"),
         QStringLiteral("xdotool mousemove_relative -- 120 90"), QStringLiteral("xdotool mouseup 1")});
    add("dragged with Alt held",
        {QStringLiteral("xdotool mousemove --window %1 300 200 keydown alt mousedown 1"),
         QStringLiteral("xdotool mousemove_relative -- -120 90"),
         QStringLiteral("xdotool mouseup 1 keyup alt")});
}

void WindowManagerTest::exerciseWindowHoldsItsPlace()
{
    QFETCH(QStringList, commands);
    QVERIFY(exercise_ != nullptr);
    // Each attempt judged on its own, from the window in place with the focus on a check box.
    exercise_->activateWindow();
    testing::box(*exercise_, 1).setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(exercise_->isActiveWindow(), managerPatience);
    QWidget* const focus = QApplication::focusWidget();
    QCOMPARE(focus, &testing::box(*exercise_, 1));
    for (const QString& command : commands) {
        run(command, idOf(*exercise_));
        QTest::qWait(50);
    }
    QTest::qWait(settle);
    verifyInPlace();
    QTRY_VERIFY_WITH_TIMEOUT(exercise_->isActiveWindow(), managerPatience);
    QCOMPARE(QApplication::focusWidget(), focus);
}

// In place, in its state, on its desktop, with its title bar and close box and nothing more.
void WindowManagerTest::verifyInPlace()
{
    const xcb_window_t id = idOf(*exercise_);
    QTRY_COMPARE_WITH_TIMEOUT(firstItem(id, "WM_STATE"), normalState, managerPatience);
    QTRY_VERIFY2_WITH_TIMEOUT(frameRect(id) == home_,
                              qPrintable(describe(frameRect(id)) + QStringLiteral(" for ") + describe(home_)),
                              managerPatience);
    QCOMPARE(clientRect(id).size(), devicePixels(exerciseClient));
    QTRY_COMPARE_WITH_TIMEOUT(firstItem(id, "_NET_WM_DESKTOP"), desktop_, managerPatience);
    const std::vector<std::uint32_t> states = windowProperty(id, "_NET_WM_STATE");
    for (const char* state : {"_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SHADED", "_NET_WM_STATE_MAXIMIZED_VERT",
                              "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"}) {
        QVERIFY2(!hasAtom(states, state), state);
    }
    const std::vector<std::uint32_t> extents = windowProperty(id, "_NET_FRAME_EXTENTS");
    QVERIFY2(extents.size() == 4 && extents[2] > 0, "the title bar is gone");
    QVERIFY(hasAtom(windowProperty(id, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_CLOSE"));
    QVERIFY(!hasAtom(windowProperty(id, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_RESIZE"));
}

void WindowManagerTest::exerciseWindowTakesTheFocusBack_data()
{
    if (qEnvironmentVariable("TREMOLANDA_WINDOW_MANAGER") != QLatin1String("openbox")) {
        QSKIP("only openbox minimises a window whose hints offer no minimise box");
    }
    QTest::addColumn<QString>("command");
    QTest::addRow("minimised at another program's request") << QStringLiteral("xdotool windowminimize %1");
    QTest::addRow("openbox's minimise button") << openboxButton(40);
}

// Openbox focuses a window that comes back from being minimised, so another window takes the
// focus the moment it comes back, as a manager that does not would leave it: the window asks for
// the focus itself, and gets it back where it was.
void WindowManagerTest::exerciseWindowTakesTheFocusBack()
{
    QFETCH(QString, command);
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.setGeometry(20, 20, 200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    exercise_->activateWindow();
    testing::box(*exercise_, 1).setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(exercise_->isActiveWindow(), managerPatience);

    struct TakeFocus : QObject {
        QWidget* to;
        bool taken = false;
        explicit TakeFocus(QWidget* other) : to(other) {}
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (!taken && event->type() == QEvent::WindowStateChange
                && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) != 0) {
                taken = true;
                to->activateWindow();
            }
            return false;
        }
    } takeFocus(&other);
    exercise_->installEventFilter(&takeFocus);
    run(command, idOf(*exercise_));
    QTRY_VERIFY_WITH_TIMEOUT(takeFocus.taken, managerPatience);
    QTest::qWait(settle);
    exercise_->removeEventFilter(&takeFocus);
    verifyInPlace();
    QTRY_VERIFY_WITH_TIMEOUT(exercise_->isActiveWindow(), managerPatience);
    QCOMPARE(QApplication::focusWidget(), &testing::box(*exercise_, 1));
}

// Screen sizes in the program's pixels, as the window sees them at any scale factor.
void WindowManagerTest::exerciseWindowFollowsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("fits");
    QTest::addRow("screen shrunk to 800x600") << QSize(800, 600) << true;
    QTest::addRow("screen smaller than the window") << QSize(640, 480) << false;
    QTest::addRow("screen back to 1280x1024") << QSize(1280, 1024) << true;
}

// Centred again on the new free area and still unmovable; on a screen too small, its title bar
// and close box (at the right) stay on it.
void WindowManagerTest::exerciseWindowFollowsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(bool, fits);
    screen = devicePixels(screen);
    if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty()) {
        QSKIP("xrandr (package x11-xserver-utils) is missing");
    }
    if (onXwayland()) {
        QSKIP("on a Wayland desktop the screen is the compositor's: Xwayland lets no X client resize it");
    }
    const xcb_window_t id = idOf(*exercise_);
    run(QStringLiteral("xrandr --fb %1x%2").arg(screen.width()).arg(screen.height()), id);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(x11::rootWindow(display())).size(), screen, managerPatience);
    QTRY_VERIFY_WITH_TIMEOUT(workArea().width() <= screen.width() && workArea().height() <= screen.height(),
                             managerPatience);
    QTest::qWait(settle);
    const QRect area = workArea();
    if (fits) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            centredOn(frameRect(id), area),
            qPrintable(describe(frameRect(id)) + QStringLiteral(" on ") + describe(area)), managerPatience);
    } else {
        // At a scale factor the program places its window in its own, larger pixels: the frame's
        // right edge then lands within one of them of the screen's, never past it.
        const auto titleBarOn = [&area, id] {
            const int gap = area.right() - frameRect(id).right();
            return frameRect(id).top() == area.top() && gap >= 0 && gap < std::ceil(qApp->devicePixelRatio());
        };
        if (qEnvironmentVariable("TREMOLANDA_WINDOW_MANAGER") == QLatin1String("icewm")) {
            // Read once, after the settle: waiting for what icewm never does cost three times the patience.
            QEXPECT_FAIL(
                "",
                "icewm puts a window larger than the screen at the screen's corner itself, title bar "
                "above the top edge, whatever place the window asks for",
                Continue);
            QVERIFY2(titleBarOn(),
                     qPrintable(describe(frameRect(id)) + QStringLiteral(" on ") + describe(area)));
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(
                titleBarOn(), qPrintable(describe(frameRect(id)) + QStringLiteral(" on ") + describe(area)),
                managerPatience);
        }
    }
    home_ = frameRect(id);
    run(QStringLiteral("wmctrl -i -r %1 -e 0,5,5,-1,-1"), id);
    QTest::qWait(settle);
    verifyInPlace();
}

void WindowManagerTest::exerciseWindowFollowsItsFrame_data()
{
    QTest::addColumn<QString>("command");
    QTest::addRow("moved by another program") << QStringLiteral("wmctrl -i -r %1 -e 0,40,40,-1,-1");
    QTest::addRow("moved by xdotool") << QStringLiteral("xdotool windowmove %1 10 700");
}

// KWin takes the frame away for full screen and gives it back a moment after the window is back at
// its size: on a slow machine the window is put back while it has no frame, and must go home
// again once the frame is back. Here the frame's going and coming is announced as a manager does.
void WindowManagerTest::exerciseWindowFollowsItsFrame()
{
    QFETCH(QString, command);
    const xcb_window_t id = idOf(*exercise_);
    const std::vector<std::uint32_t> frame = windowProperty(id, "_NET_FRAME_EXTENTS");
    QCOMPARE(frame.size(), std::size_t{4});
    announceFrame(id, {0, 0, 0, 0});
    QTest::qWait(50);
    run(command, id);
    QTest::qWait(settle);
    announceFrame(id, frame);
    QTest::qWait(settle);
    verifyInPlace();
}

void WindowManagerTest::exerciseWindowFollowsANewFrame_data()
{
    QTest::addColumn<QMargins>("grown");  // in the screen's pixels
    QTest::addRow("a taller title bar") << QMargins(0, 24, 0, 0);
    QTest::addRow("a wider border on the left") << QMargins(24, 0, 0, 0);
}

// A manager that draws the frame anew at another size, the client left where it was, as KWin
// gives the frame back after full screen: the window goes to the home of the new frame.
void WindowManagerTest::exerciseWindowFollowsANewFrame()
{
    QFETCH(QMargins, grown);
    const xcb_window_t id = idOf(*exercise_);
    const std::vector<std::uint32_t> frame = windowProperty(id, "_NET_FRAME_EXTENTS");
    QCOMPARE(frame.size(), std::size_t{4});
    const QMargins drawn(static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                         static_cast<int>(frame[3]));
    const QMargins now = drawn + grown;
    announceFrame(id,
                  {static_cast<std::uint32_t>(now.left()), static_cast<std::uint32_t>(now.right()),
                   static_cast<std::uint32_t>(now.top()), static_cast<std::uint32_t>(now.bottom())});
    // The program places the window in its own pixels: at 150 % and 200 % a pixel or two off.
    const int slack = 2 * static_cast<int>(std::ceil(qApp->devicePixelRatio()));
    const auto centredByNewFrame
        = [&] { return ((clientRect(id) + now).center() - workArea().center()).manhattanLength() <= slack; };
    QTRY_VERIFY2_WITH_TIMEOUT(
        centredByNewFrame(),
        qPrintable(describe(clientRect(id) + now) + QStringLiteral(" on ") + describe(workArea())),
        managerPatience);
    announceFrame(id, frame);
    QTest::qWait(settle);
    verifyInPlace();
}

void WindowManagerTest::windowsOpenCentredUnderASlowManager_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addRow("title window") << false;
    QTest::addRow("exercise window") << true;
}

// A loaded machine's manager may frame a window seconds after it is shown: the frame is centred
// whenever it comes. The manager is held still meanwhile, as a busy machine holds it.
void WindowManagerTest::windowsOpenCentredUnderASlowManager()
{
    QFETCH(bool, exercise);
    const auto manager = static_cast<pid_t>(qEnvironmentVariableIntValue("TREMOLANDA_WINDOW_MANAGER_PID"));
    QVERIFY2(manager > 0, "the wrapper names the manager's process in TREMOLANDA_WINDOW_MANAGER_PID");
    std::unique_ptr<QWidget> window;
    if (exercise) {
        window = std::make_unique<Form1>();
    } else {
        window = std::make_unique<Form2>();
    }
    // Resumed by a process of its own: a stopped compositor can stall its Xwayland, and with it
    // this test's own requests, so the test cannot be the one to wake it.
    QVERIFY(QProcess::startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 3; kill -CONT %1").arg(manager)}));
    QCOMPARE(::kill(manager, SIGSTOP), 0);
    window->show();
    QTest::qWait(3500);
    const xcb_window_t id = idOf(*window);
    QTRY_VERIFY_WITH_TIMEOUT(firstItem(id, "WM_STATE") == normalState
                                 && windowProperty(id, "_NET_FRAME_EXTENTS").size() == 4,
                             managerPatience);
    QTRY_VERIFY2_WITH_TIMEOUT(
        centredOn(frameRect(id), workArea()),
        qPrintable(describe(frameRect(id)) + QStringLiteral(" on ") + describe(workArea())), managerPatience);
    QTest::qWait(settle);
    QVERIFY2(centredOn(frameRect(id), workArea()),
             qPrintable(describe(frameRect(id)) + QStringLiteral(" on ") + describe(workArea())));
}

void WindowManagerTest::drillGoesOnAfterwards()
{
    QVERIFY(exercise_ != nullptr);
    const CheckStep& first = ExerciseScript::steps().front();
    testing::box(*exercise_, first.examinedBox).setChecked(true);
    QTest::keyClick(exercise_, Qt::Key_Return);
    QCOMPARE(exercise_->drill().checkCount(), std::int16_t{1});
    QCOMPARE(exercise_->drill().errorCount(), std::int16_t{0});
}

// The real program, as a dock meets it: its window's class names the installed entry, whose file
// name is the program's desktop file name, and its icon comes at every side the icons are drawn at.
void WindowManagerTest::programNamesItsEntry()
{
    const QString entry = qEnvironmentVariable("TREMOLANDA_DESKTOP_ENTRY");
    QProcess program;
    program.start(qEnvironmentVariable("TREMOLANDA_PROGRAM"), {});
    QVERIFY(program.waitForStarted());
    const auto pid = static_cast<std::uint32_t>(program.processId());
    xcb_window_t window = XCB_WINDOW_NONE;
    const auto find = [&] {
        for (const std::uint32_t client : windowProperty(x11::rootWindow(display()), "_NET_CLIENT_LIST")) {
            if (firstItem(client, "_NET_WM_PID") == pid) {
                window = client;
            }
        }
        return window != XCB_WINDOW_NONE;
    };
    // However long a loaded machine takes to start it: start-up is timed in bench/, not here.
    QTRY_VERIFY_WITH_TIMEOUT(find() || program.state() == QProcess::NotRunning, 120000);
    QVERIFY2(window != XCB_WINDOW_NONE, "the program ended without opening its window");

    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            display(), xcb_get_property(display(), 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr),
        &std::free);
    QVERIFY(reply);
    const QByteArray wmClass(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
    const QList<QByteArray> names = wmClass.split('\0');
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    const QString startupClass = desktop.value(QStringLiteral("StartupWMClass")).toString();
    QVERIFY2(!names.isEmpty() && QString::fromLatin1(names.front()) == startupClass,
             qPrintable(QString::fromLatin1(wmClass) + QStringLiteral(" against ") + startupClass));
    QCOMPARE(QFileInfo(entry).fileName(),
             QString::fromUtf8(identity::desktopFileName) + QStringLiteral(".desktop"));

    const std::vector<std::uint32_t> icon = windowProperty(window, "_NET_WM_ICON");
    program.kill();
    program.waitForFinished();
    // At a scale factor Qt hands the desktop each side multiplied by it: the set is checked at 100 %.
    if (qApp->devicePixelRatio() != 1.0) {
        return;
    }
    QStringList sides;
    for (std::size_t at = 0; at + 1 < icon.size(); at += 2 + std::size_t{icon[at]} * icon[at + 1]) {
        QCOMPARE(icon[at], icon[at + 1]);
        sides << QString::number(icon[at]);
    }
    sides.sort();
    QStringList expected = qEnvironmentVariable("TREMOLANDA_ICON_SIDES").split(QLatin1Char(','));
    expected.sort();
    QCOMPARE(sides, expected);
}

// The platform asked for as the program asks for it, so that on a Wayland desktop the windows go
// where the program sends them.
int main(int argc, char* argv[])
{
    askForPlatform();
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    WindowManagerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_manager.moc"
