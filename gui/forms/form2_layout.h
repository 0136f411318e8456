/*
 * Describes the title window as constant tables, from which Form2 sizes itself and builds its
 * controls. Form2 looks up "Command1" and "Image1" by name, so those names must stay. Row order
 * matters where places overlap: Label2 starts at 1200, 1440, inside Image1, which reaches 1320,
 * 1800, and lies in front of it.
 */
#pragma once

#include "controls/layout.h"

#include <array>

namespace tremolanda {

inline constexpr WindowRow form2Window{"Tamboreva", {0, 0, 5670, 4005}, {255, 224, 192}};

// Front to back. The captions' leading blanks push the words right inside their boxes.
// clang-format off
inline constexpr auto form2Controls = std::to_array<ControlRow>({
    {.name = "Command1", .kind = Kind::Button, .place = {1920, 3240, 1935, 495},
     .caption = "ENTRA", .back = Colour{255, 192, 192}, .font = {Face::Dialog, 8.25, false}},
    {.name = "Label3", .kind = Kind::Label, .place = {360, 2280, 5055, 375},
     .caption = "           Esercizi di analisi del verbo", .font = {Face::Dialog, 12, true}},
    {.name = "Label2", .kind = Kind::Label, .place = {1200, 1440, 4335, 735},
     .caption = "     TREMOLANDA", .font = {Face::Serif, 26.25, true}},
    {.name = "Image1", .kind = Kind::Picture, .place = {240, 240, 1080, 1560},
     .picture = ":/pictures/title.ico", .picture2x = ":/pictures/title@2x.png"},
    {.name = "Label1", .kind = Kind::Label, .place = {1680, 360, 3855, 615},
     .caption = "   Tamboreva", .font = {Face::Serif, 21.75, true}},
});
// clang-format on
}  // namespace tremolanda
