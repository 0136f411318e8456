#pragma once

#include "board_view.h"
#include "control.h"
#include "forms/qt_board_view.h"

#include <QWidget>

#include <map>
#include <utility>

namespace tremolanda {

// Makes Qt describe the program's answer boxes, labels, error count and pictures through the
// interfaces below rather than its generic ones. Call before the first control is made:
// a screen reader may ask about a control as soon as it exists, and Qt keeps the answer.
void installAccessibleInterfaces();

// Names the exercise window's controls for screen readers and links each caption to the
// control it captions. errorCaption is the label over the error count. Nothing changes on
// screen.
void makeExerciseWindowAccessible(const std::map<Control, QWidget*>& controls, QWidget& errorCaption);

// The title window's portrait.
void describeTitlePicture(QWidget& picture);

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
