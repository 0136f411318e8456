#pragma once

#include <QFont>

#include <cstdint>

namespace tremolanda {

// The three faces the windows use, each with its Debian stand-in.
enum class Face : std::uint8_t { Dialog, Serif, Script };

struct FontStyle {
    Face face = Face::Dialog;
    double points = 8.25;
    bool bold = false;
};

// The font of a control: the original face first, then the Windows and the Debian faces that
// stand in for it where it is missing.
QFont faceFont(FontStyle style);

}  // namespace tremolanda
