#include "form1.h"

#include "access/accessibility.h"
#include "controls/controls.h"
#include "desktop/one_press.h"
#include "desktop/page_fit.h"
#include "desktop/placement.h"
#include "desktop/unmovable.h"
#include "desktop/window_state.h"
#include "form1_layout.h"
#include "guard.h"

#include <QAbstractButton>
#include <QPushButton>

namespace tremolanda {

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

    // The order also makes "VERIFICA" the default button: a dialog shown with none takes the first
    // button after the focus, "INIZIA", in the Tab order.
    for (std::size_t i = 1; i < form1TabOrder.size(); ++i) {
        setTabOrder(byName.at(form1TabOrder[i - 1]), byName.at(form1TabOrder[i]));
    }

    auto* advance = qobject_cast<QPushButton*>(byName.at("Command1"));
    auto* check = qobject_cast<QPushButton*>(byName.at("Command2"));
    auto* exit = qobject_cast<QPushButton*>(byName.at("Command3"));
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

void Form1::closeEvent(QCloseEvent* /*event*/)
{
    // Not QDialog's: that would reject(), which does nothing here, and keep the window open. The
    // event comes accepted, so the window closes.
    emit runEnded();
}

void Form1::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    QMargins frame;  // as the window manager announces it before the window opens
    if (opening) {
        // The manager frames the window by these hints: they must be there when it is asked.
        forbidMoving(*this);
        keepInPage(*this);
        frame = placeCentredBeforeShowing(*this);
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
        holdWindowState(*this, frame);
    }
}

}  // namespace tremolanda
