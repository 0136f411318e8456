#include "form1.h"

#include "form1_layout.h"
#include "guard.h"
#include "placement.h"
#include "unmovable.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tremolanda {

Form1::Form1(QWidget* parent) :
    QDialog(parent,
            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint)
{
    installAccessibleInterfaces();
    applyWindowRow(*this, form1Window);
    setFixedSize(toPixels(form1Window.client).size());

    const ControlsByName byName = buildControls(*this, form1Window, form1Controls);
    for (const ControlRow& row : form1Controls) {
        if (row.role) {
            byRole_.emplace(*row.role, byName.at(row.name));
        }
    }

    makeExerciseWindowAccessible(byRole_, *byName.at("Label4"));

    for (std::size_t i = 1; i < form1TabOrder.size(); ++i) {
        setTabOrder(byName.at(form1TabOrder[i - 1]), byName.at(form1TabOrder[i]));
    }

    auto* advance = qobject_cast<QPushButton*>(byName.at("Command1"));
    auto* check = qobject_cast<QPushButton*>(byName.at("Command2"));
    auto* exit = qobject_cast<QPushButton*>(byName.at("Command3"));
    check->setDefault(true);
    connect(advance, &QAbstractButton::clicked, this, &Form1::Command1_Click);
    connect(check, &QAbstractButton::clicked, this, &Form1::Command2_Click);
    connect(exit, &QAbstractButton::clicked, this, &Form1::Command3_Click);

    // Check1(0) is disabled at load, so "INIZIA" is the first control that can take the focus.
    advance->setFocus(Qt::OtherFocusReason);
}

QWidget* Form1::control(Control control) const
{
    const auto found = byRole_.find(control);
    return found == byRole_.end() ? nullptr : found->second;
}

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
    if (!shown_) {
        shown_ = true;
        move(centredFramePosition(*this));
    }
}

void Form1::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible) {
        // After Qt has written its own hints on mapping the window.
        forbidMoving(*this);
    }
}

// Whatever moved the window, put it back in the centre: the window does not move.
void Form1::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    stayCentred();
}

void Form1::stayCentred()
{
    if (!shown_ || returning_ || !platformPlacesWindows()) {
        return;
    }
    const QPoint home = centredFramePosition(*this);
    if (pos() != home) {
        returning_ = true;
        move(home);
        returning_ = false;
    }
}

#ifdef Q_OS_WIN
// Refuse the system menu's Move and drags of the caption.
bool Form1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    const auto* msg = static_cast<const MSG*>(message);
    const bool systemMove = msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_MOVE;
    const bool captionDrag = msg->message == WM_NCLBUTTONDOWN && msg->wParam == HTCAPTION;
    if (systemMove || captionDrag) {
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

}  // namespace tremolanda
