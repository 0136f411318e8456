#pragma once

#include <QDialog>

// moc cannot parse the C++20 standard headers these bring in, and needs none of them.
#ifndef Q_MOC_RUN
#include "announcing_board_view.h"
#include "drill.h"
#include "qt_board_view.h"

#include <map>
#endif

namespace tremolanda {

// The exercise window. A dialog, so that Enter presses the default button "VERIFICA" from a
// check box; but Esc does nothing, and the close box ends the run.
class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The control the drill addresses so; nullptr for one the window does not have.
    QWidget* control(Control control) const;
    const Drill& drill() const { return drill_; }

    void reject() override {}
    void setVisible(bool visible) override;

signals:
    // "ESCI" or the close box: the program ends.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Lays out the window's controls and wires them; what the drill addresses, by role.
    static std::map<Control, QWidget*> buildBoard(Form1& window);

    // The window's controls behind the drill's operations, each built with all it needs; the
    // drill is given the board it drives.
    AnnouncingBoardView board_;
    Drill drill_;
};

}  // namespace tremolanda
