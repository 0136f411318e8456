#include "form1.h"

#include "access/accessibility.h"
#include "controls/controls.h"
#include "desktop/one_press.h"
#include "desktop/placement.h"
#include "desktop/unmovable.h"
#include "desktop/window_state.h"
#include "form1_layout.h"
#include "guard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tremolanda {
namespace {

// What a window manager may do to the window anyway, and the window undoes at once.
constexpr Qt::WindowStates refusedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

Form1::Form1(QWidget* parent) :
    QDialog(parent,
            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint),
    board_(buildBoard(*this)),
    drill_(board_)
{
    // Check1(0) is disabled at load, so "INIZIA" is the first control that can take the focus.
    board_.window().widget(Command1).setFocus(Qt::OtherFocusReason);
}

std::map<Control, QWidget*> Form1::buildBoard(Form1& window)
{
    installAccessibleInterfaces();
    applyWindowRow(window, form1Window);
    window.setFixedSize(toPixels(form1Window.client).size());

    const ControlsByName byName = buildControls(window, form1Window, form1Controls);
    std::map<Control, QWidget*> byRole;
    for (const ControlRow& row : form1Controls) {
        if (row.role) {
            byRole.emplace(*row.role, byName.at(row.name));
        }
    }

    makeExerciseWindowAccessible(byRole, *byName.at("Label4"));

    for (std::size_t i = 1; i < form1TabOrder.size(); ++i) {
        setTabOrder(byName.at(form1TabOrder[i - 1]), byName.at(form1TabOrder[i]));
    }

    auto* advance = qobject_cast<QPushButton*>(byName.at("Command1"));
    auto* check = qobject_cast<QPushButton*>(byName.at("Command2"));
    auto* exit = qobject_cast<QPushButton*>(byName.at("Command3"));
    check->setDefault(true);
    connect(advance, &QAbstractButton::clicked, &window, &Form1::Command1_Click);
    connect(check, &QAbstractButton::clicked, &window, &Form1::Command2_Click);
    connect(exit, &QAbstractButton::clicked, &window, &Form1::Command3_Click);
    pressOncePerGesture(window);
    return byRole;
}

QWidget* Form1::control(Control control) const { return board_.window().find(control); }

void Form1::Command1_Click()
{
    guarded("Command1_Click", [this] { drill_.Command1_Click(); });
}

void Form1::Command2_Click()
{
    guarded("Command2_Click", [this] { drill_.Command2_Click(); });
}

void Form1::Command3_Click()
{
    guarded("Command3_Click", [this] { emit runEnded(); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Not QDialog's: that would reject(), which does nothing here, and keep the window open.
    event->accept();
    emit runEnded();
}

void Form1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    shown_ = true;
}

void Form1::setVisible(bool visible)
{
    const bool opening = visible && !shown_ && !isVisible();
    if (opening) {
        // The manager frames the window by these hints: they must be there when it is asked.
        forbidMoving(*this);
        frame_ = placeCentredBeforeShowing(*this);
    }
    // Shown while shown, as showNormal() does on the way back: QDialog (Qt 6.8) would open anew and
    // hand a focus event to the last control focused, even a hidden button, which takes the default.
    if (isHidden() == visible) {
        QDialog::setVisible(visible);
    }
    if (visible) {
        // Again after Qt has written its own hints on mapping the window.
        forbidMoving(*this);
    }
    if (opening) {
        holdWindowState(*this);
        followScreen(screen());
        connect(windowHandle(), &QWindow::screenChanged, this, &Form1::followScreen);
    }
}

// A new screen size, a panel that comes or goes, or another screen: centred again there.
void Form1::followScreen(QScreen* screen)
{
    disconnect(screenGeometry_);
    disconnect(screenArea_);
    if (screen == nullptr) {
        return;
    }
    screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, &Form1::stayCentred);
    screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &Form1::stayCentred);
    stayCentred();
}

// Whatever moved the window, put it back in the centre: the window does not move.
void Form1::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    stayCentred();
}

// A window manager that resizes the window anyway: back to its one size.
void Form1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (shown_ && size() != minimumSize()) {
        QTimer::singleShot(0, this, [this] { resize(minimumSize()); });
    } else {
        stayCentred();  // back at its size, from full screen say, and maybe still where that put it
    }
}

// A window manager that minimises, maximises or fills the screen with it anyway: it comes back
// at once, as it was, with the focus where it was.
void Form1::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & refusedStates) != 0) {
        QTimer::singleShot(0, this, &Form1::restore);
    } else if (event->type() == QEvent::WindowStateChange) {
        stayCentred();
    }
}

void Form1::restore()
{
    // Clears the refused states; show() would fill the page again in the browser.
    showNormal();
    raise();
    activateWindow();
}

void Form1::stayCentred()
{
    // Full screen, maximised or of another size, the window is still on its way back: a place set
    // now would become the one the manager restores it to, and would be reckoned for the wrong size.
    if (!shown_ || returning_ || !platformPlacesWindows() || (windowState() & refusedStates) != 0
        || size() != minimumSize()) {
        return;
    }
    const QPoint home = centredClientPosition(*this, frameMargins(*this, frame_));
    if (geometry().topLeft() != home) {
        returning_ = true;
        setGeometry(QRect(home, size()));
        returning_ = false;
    }
}

}  // namespace tremolanda
