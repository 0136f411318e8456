#pragma once

#include "control.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tremolanda {

inline constexpr Colour gradeColour{255, 0, 0};

// Looked up by exact equality: 0 to 8 errors have a grade of their own.
// clang-format off
inline constexpr std::array<std::string_view, 9> gradeTexts{
    "OTTIMO !!",
    "DISTINTO",
    "Più che buono",
    "Buono",
    "Quasi buono",
    "Più che sufficiente",
    "Sufficiente",
    "Quasi sufficiente",
    "Non sufficiente",
};
// clang-format on
inline constexpr std::string_view lowestGrade = "Molto insufficiente";

constexpr std::string_view gradeText(std::int16_t errors)
{
    if (errors < 0 || errors >= static_cast<std::int16_t>(gradeTexts.size())) {
        return lowestGrade;
    }
    return gradeTexts[static_cast<std::size_t>(errors)];
}

// The error brackets; bracket n shows Image n.
struct Bracket {
    std::int16_t fromErrors;
    std::int16_t toErrors;
    std::int16_t picture;
};
inline constexpr std::array<Bracket, 6> brackets{{
    {0, 1, 1},
    {2, 4, 2},
    {5, 7, 3},
    {8, 11, 4},
    {12, 13, 5},
    {14, 14, 6},
}};

// The picture to show for an error count; past 14 errors no picture changes any more.
constexpr std::optional<std::int16_t> bracketPicture(std::int16_t errors)
{
    for (const Bracket& bracket : brackets) {
        if (errors >= bracket.fromErrors && errors <= bracket.toErrors) {
            return bracket.picture;
        }
    }
    return std::nullopt;
}

}  // namespace tremolanda
