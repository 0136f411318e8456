#pragma once

#include <compare>
#include <cstdint>

namespace tremolanda {

// The controls of the exercise window that the logic may address.
enum class ControlKind : std::uint8_t {
    Label2,  // verb display
    Label30,  // message line
    Text1,  // error count
    Command1,  // advance button
    Command2,  // check button
    Check1,  // indexed answer boxes: 0-17 and 24-26
    Label3,  // indexed captions: 0-13 and 15-21
    Image,  // bracket pictures Image1..Image6, by number
};

// Names one control; the index is meaningful only for Check1, Label3 and Image.
struct Control {
    ControlKind kind;
    std::int16_t index = 0;

    friend constexpr bool operator==(Control, Control) = default;
    friend constexpr auto operator<=>(Control, Control) = default;
};

inline constexpr Control Label2{ControlKind::Label2};
inline constexpr Control Label30{ControlKind::Label30};
inline constexpr Control Text1{ControlKind::Text1};
inline constexpr Control Command1{ControlKind::Command1};
inline constexpr Control Command2{ControlKind::Command2};

constexpr Control Check1(std::int16_t index) { return {ControlKind::Check1, index}; }
constexpr Control Label3(std::int16_t index) { return {ControlKind::Label3, index}; }
// number is 1 for Image1 up to 6 for Image6.
constexpr Control Image(std::int16_t number) { return {ControlKind::Image, number}; }

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace tremolanda
