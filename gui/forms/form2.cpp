#include "form2.h"

#include "access/accessibility.h"
#include "controls/controls.h"
#include "desktop/one_press.h"
#include "desktop/page_fit.h"
#include "desktop/placement.h"
#include "form1.h"
#include "form2_layout.h"
#include "guard.h"

#include <QAbstractButton>
#include <QPushButton>

namespace tremolanda {

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    installAccessibleInterfaces();
    applyWindowRow(*this, form2Window);
    resize(toPixels(form2Window.client).size());
    const ControlsByName byName = buildControls(*this, form2Window, form2Controls);
    describeTitlePicture(*byName.at("Image1"));

    auto* enter = qobject_cast<QPushButton*>(byName.at("Command1"));
    // Not a default button, but Enter on the focused button presses it.
    enter->setAutoDefault(true);
    connect(enter, &QAbstractButton::clicked, this, &Form2::Command1_Click);
    pressOncePerGesture(*this);
}

Form2::~Form2() = default;

void Form2::Command1_Click()
{
    guarded("Command1_Click", [this] {
        if (form1_) {
            return;
        }
        form1_ = std::make_unique<Form1>();
        connect(form1_.get(), &Form1::runEnded, this, &Form2::runEnded);
        // Not show(): in the browser that makes every window fill the page.
        form1_->showNormal();
        hide();
    });
}

// The event comes accepted: the window closes, and the run ends.
void Form2::closeEvent(QCloseEvent* /*event*/) { emit runEnded(); }

// ENTRA is the only control that takes the focus: Tab and Shift+Tab keep it there. Left unhandled,
// the browser would take the keys and move its own focus out of the program.
bool Form2::focusNextPrevChild(bool next)
{
    QWidget::focusNextPrevChild(next);
    return true;
}

// Centred once, as it first opens; from then on it goes wherever the pupil puts it, unless a page
// of another size leaves it partly out of view.
void Form2::setVisible(bool visible)
{
    if (visible && !placed_) {
        placed_ = true;
        keepInPage(*this);
        placeCentredBeforeShowing(*this);
    }
    QWidget::setVisible(visible);
}

}  // namespace tremolanda
