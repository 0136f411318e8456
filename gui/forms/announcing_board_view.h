#pragma once

#include "board_view.h"
#include "control.h"
#include "qt_board_view.h"

#include <QWidget>

#include <map>
#include <utility>

namespace tremolanda {

// The drill's operations on a Qt board view of the given controls, each followed by the event that lets
// a screen reader follow the change: a tense box's name follows its caption, each new verb and
// message is announced, and the error count reports its new value.
class AnnouncingBoardView final : public BoardView {
public:
    explicit AnnouncingBoardView(std::map<Control, QWidget*> controls) : window_(std::move(controls)) {}

    const QtBoardView& window() const { return window_; }

    void SetCaption(Control control, std::string_view text) override;
    void SetText(Control control, std::string_view text) override;
    void SetForeColor(Control control, Colour colour) override;
    void SetValue(Control box, std::int16_t value) override;
    std::int16_t GetValue(Control box) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;

private:
    QtBoardView window_;
};

}  // namespace tremolanda
