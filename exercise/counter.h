#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tremolanda {

// A 16-bit signed addition of one that detects overflow before anything is stored.
constexpr std::optional<std::int16_t> incremented(std::int16_t value)
{
    if (value == std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value + 1);
}

}  // namespace tremolanda
