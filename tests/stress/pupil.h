#pragma once

// The random pupil: picks the next click or key, foresees what it must do from the window as
// it stands, and performs it through the window system as a real pupil would.
#include "forms/form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tremolanda::stress {

enum class EventKind {
    PressButton,
    TickBox,
    TickAnswer,
    ClickControl,
    Tab,
    BackTab,
    Space,
    Return,
    KeypadEnter,
    Escape
};

struct Event {
    EventKind kind;
    QString control;  // the clicked control; empty for keys
    QPoint point;  // where it is clicked, in the window
};

QString describe(const Event& event);

class Pupil {
public:
    Pupil(std::uint32_t seed, const Form1& form);

    std::uint32_t below(std::uint32_t bound);
    Event next(const Form1& form);

private:
    std::mt19937 random_;
    std::vector<const QWidget*> named_;  // every control, hidden and disabled ones included
    std::vector<Control> boxes_;  // every answer box, by number
};

// What an event must do, worked out from the window before it.
struct Prediction {
    QAbstractButton* pressed = nullptr;
    QCheckBox* toggled = nullptr;  // must change
    QCheckBox* mayToggle = nullptr;  // clicked somewhere on an enabled box: may change
    std::optional<QString> focusAfter;
};

Prediction predict(const Form1& form, const Event& event);

void perform(Form1& form, const Event& event);

}  // namespace tremolanda::stress
