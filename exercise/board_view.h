#pragma once

#include "control.h"

#include <cstdint>
#include <string_view>

namespace tremolanda {

// The only way the drill's logic reaches the window. Every operation acts at once on one
// control; any of them may throw, which ends the running handler at that operation.
// Texts are UTF-8.
class BoardView {
public:
    BoardView() = default;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;
    BoardView(BoardView&&) = delete;
    BoardView& operator=(BoardView&&) = delete;
    virtual ~BoardView() = default;

    virtual void SetCaption(Control control, std::string_view text) = 0;
    virtual void SetText(Control control, std::string_view text) = 0;
    virtual void SetForeColor(Control control, Colour colour) = 0;
    // Box values: 0 unticked, 1 ticked, 2 grey; only 1 counts as ticked.
    virtual void SetValue(Control box, std::int16_t value) = 0;
    virtual std::int16_t GetValue(Control box) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetFocus(Control control) = 0;
};

}  // namespace tremolanda
