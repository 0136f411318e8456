#pragma once

#include "board_view.h"

#include <cstdint>

namespace tremolanda {

// The exercise window's state and its two exercise handlers. Each handler stores its counter
// before its first window operation, then performs the operations in their fixed order; an
// operation that throws ends the handler there and the exception reaches the caller.
class Drill {
public:
    explicit Drill(BoardView& view) : view_(view) {}

    void Command1_Click();  // advance
    void Command2_Click();  // check

    [[nodiscard]] std::int16_t advanceCount() const { return advanceCount_; }
    [[nodiscard]] std::int16_t checkCount() const { return checkCount_; }
    [[nodiscard]] std::int16_t errorCount() const { return errorCount_; }

private:
    void ShowGrade();
    void presentFirstItem(std::int16_t item);
    void presentLaterItem(std::int16_t item);
    void showBracketPicture();

    BoardView& view_;
    std::int16_t advanceCount_ = 0;
    std::int16_t checkCount_ = 0;
    std::int16_t errorCount_ = 0;
};

}  // namespace tremolanda
