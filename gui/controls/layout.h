#pragma once

#include "control.h"
#include "text/faces.h"

#include <QRect>

#include <optional>
#include <string_view>

namespace tremolanda {

// A place and size in twips, from the container's top-left corner.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// The one conversion from twips to device-independent pixels: 15 twips per pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;
constexpr int toPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }
inline QRect toPixels(Twips place)
{
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

// What the rows leave to the system, in the standard colour scheme rather than the desktop's:
// every background here is fixed, and a dark scheme's light text would vanish against it.
inline constexpr Colour standardText{0, 0, 0};  // of labels and buttons
inline constexpr Colour standardTextBoxBack{255, 255, 255};

enum class Kind : std::uint8_t { Button, TextBox, CheckBox, Frame, Picture, Label };

// One control of a window as it is at load. The rows of a window's table run front to
// back within each container; a row names only what differs from these defaults.
struct ControlRow {
    std::string_view name{};
    Kind kind{};
    std::string_view container{};  // empty for the window itself, else the frame's name
    Twips place{};
    std::string_view caption{};
    std::optional<Colour> back{};  // a button's face, anything else's background; none: the window's
    std::optional<Colour> fore{};  // none: standardText
    FontStyle font{};
    bool enabled = true;
    bool visible = true;
    std::string_view picture{};  // resource path
    std::string_view picture2x{};  // its double-density variant, used when present
    bool border = false;
    std::optional<Control> role{};  // how the drill addresses it, if it does
};

struct WindowRow {
    std::string_view caption;
    Twips client;  // only width and height count
    Colour back;
};

}  // namespace tremolanda
