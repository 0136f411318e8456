#pragma once

#include "board.h"
#include "layout.h"

#include <array>
#include <string_view>

namespace tremolanda {
// clang-format off

inline constexpr WindowRow form1Window{"Tamboreva - Tremolanda", {0, 0, 10860, 7515}, {0, 128, 128}};

// The window's own controls, then each frame's, each group front to back.
// The mood and person captions are the answer board's own, so the two never disagree.
inline constexpr std::array form1Controls{
    ControlRow{.name = "Command3", .kind = Kind::Button, .place = {9720, 6240, 975, 975}, .caption = "ESCI", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Text1", .kind = Kind::TextBox, .place = {7320, 2760, 1215, 1335}, .fore = Colour{0, 0, 0}, .font = {Face::Serif, 48, true}, .role = Text1},
    ControlRow{.name = "Check1(14)", .kind = Kind::CheckBox, .place = {4920, 4200, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(14)},
    ControlRow{.name = "Check1(13)", .kind = Kind::CheckBox, .place = {4920, 3600, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(13)},
    ControlRow{.name = "Check1(12)", .kind = Kind::CheckBox, .place = {4920, 3000, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(12)},
    ControlRow{.name = "Check1(11)", .kind = Kind::CheckBox, .place = {4920, 2400, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(11)},
    ControlRow{.name = "Check1(10)", .kind = Kind::CheckBox, .place = {1800, 4200, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(10)},
    ControlRow{.name = "Check1(9)", .kind = Kind::CheckBox, .place = {1800, 3600, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(9)},
    ControlRow{.name = "Check1(8)", .kind = Kind::CheckBox, .place = {1800, 3000, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(8)},
    ControlRow{.name = "Check1(7)", .kind = Kind::CheckBox, .place = {1800, 2400, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(7)},
    ControlRow{.name = "Check1(6)", .kind = Kind::CheckBox, .place = {8640, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(6)},
    ControlRow{.name = "Check1(5)", .kind = Kind::CheckBox, .place = {7440, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(5)},
    ControlRow{.name = "Check1(4)", .kind = Kind::CheckBox, .place = {6360, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(4)},
    ControlRow{.name = "Check1(3)", .kind = Kind::CheckBox, .place = {5400, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(3)},
    ControlRow{.name = "Check1(2)", .kind = Kind::CheckBox, .place = {4200, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(2)},
    ControlRow{.name = "Check1(1)", .kind = Kind::CheckBox, .place = {3120, 1560, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(1)},
    ControlRow{.name = "Command2", .kind = Kind::Button, .place = {240, 6360, 2295, 855}, .caption = "VERIFICA", .back = Colour{0, 255, 255}, .font = {Face::Dialog, 13.5, true}, .visible = false, .role = Command2},
    ControlRow{.name = "Command1", .kind = Kind::Button, .place = {240, 6360, 2295, 855}, .caption = "INIZIA", .back = Colour{255, 128, 128}, .font = {Face::Dialog, 13.5, true}, .role = Command1},
    ControlRow{.name = "Frame4", .kind = Kind::Frame, .place = {120, 4800, 9495, 1215}, .back = Colour{0, 128, 128}},
    ControlRow{.name = "Frame3", .kind = Kind::Frame, .place = {120, 2040, 7095, 2655}, .back = Colour{0, 128, 128}},
    ControlRow{.name = "Frame2", .kind = Kind::Frame, .place = {120, 960, 9495, 975}, .back = Colour{0, 128, 128}},
    ControlRow{.name = "Frame1", .kind = Kind::Frame, .place = {120, 0, 9495, 1095}, .back = Colour{0, 128, 128}},
    ControlRow{.name = "Image6", .kind = Kind::Picture, .place = {8520, 2760, 1395, 1320}, .visible = false, .picture = ":/pictures/image6.bmp", .picture2x = ":/pictures/image6@2x.bmp", .border = true, .role = Image(6)},
    ControlRow{.name = "Image5", .kind = Kind::Picture, .place = {8520, 2760, 1425, 1320}, .visible = false, .picture = ":/pictures/image5.bmp", .picture2x = ":/pictures/image5@2x.bmp", .role = Image(5)},
    ControlRow{.name = "Image4", .kind = Kind::Picture, .place = {8520, 2760, 1335, 1335}, .visible = false, .picture = ":/pictures/image4.bmp", .picture2x = ":/pictures/image4@2x.bmp", .role = Image(4)},
    ControlRow{.name = "Image3", .kind = Kind::Picture, .place = {8520, 2760, 1320, 1320}, .visible = false, .picture = ":/pictures/image3.bmp", .picture2x = ":/pictures/image3@2x.bmp", .role = Image(3)},
    ControlRow{.name = "Image2", .kind = Kind::Picture, .place = {8520, 2760, 1335, 1335}, .visible = false, .picture = ":/pictures/image2.bmp", .picture2x = ":/pictures/image2@2x.bmp", .role = Image(2)},
    ControlRow{.name = "Image1", .kind = Kind::Picture, .place = {8520, 2760, 1320, 1320}, .visible = false, .picture = ":/pictures/image1.bmp", .picture2x = ":/pictures/image1@2x.bmp", .role = Image(1)},
    ControlRow{.name = "Label4", .kind = Kind::Label, .place = {7440, 2160, 2295, 495}, .caption = "I TUOI ERRORI", .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Label30", .kind = Kind::Label, .place = {2760, 6360, 6375, 855}, .back = Colour{0, 128, 128}, .fore = Colour{0, 0, 0}, .font = {Face::Dialog, 18, true}, .role = Label30},
    ControlRow{.name = "Label2", .kind = Kind::Label, .container = "Frame1", .place = {2400, 240, 6975, 735}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .font = {Face::Script, 24, true}, .role = Label2},
    ControlRow{.name = "Label1", .kind = Kind::Label, .container = "Frame1", .place = {120, 240, 1455, 375}, .caption = "Analizza :", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Check1(0)", .kind = Kind::CheckBox, .container = "Frame2", .place = {1920, 600, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(0)},
    ControlRow{.name = "Label3(6)", .kind = Kind::Label, .container = "Frame2", .place = {8160, 240, 735, 255}, .caption = fixedCaption(6), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(6)},
    ControlRow{.name = "Label3(5)", .kind = Kind::Label, .container = "Frame2", .place = {7080, 240, 735, 255}, .caption = fixedCaption(5), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(5)},
    ControlRow{.name = "Label3(4)", .kind = Kind::Label, .container = "Frame2", .place = {6000, 240, 735, 255}, .caption = fixedCaption(4), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(4)},
    ControlRow{.name = "Label3(3)", .kind = Kind::Label, .container = "Frame2", .place = {4920, 240, 735, 255}, .caption = fixedCaption(3), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(3)},
    ControlRow{.name = "Label3(2)", .kind = Kind::Label, .container = "Frame2", .place = {3720, 240, 975, 255}, .caption = fixedCaption(2), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(2)},
    ControlRow{.name = "Label3(1)", .kind = Kind::Label, .container = "Frame2", .place = {2640, 240, 975, 255}, .caption = fixedCaption(1), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(1)},
    ControlRow{.name = "Label11", .kind = Kind::Label, .container = "Frame2", .place = {480, 360, 975, 495}, .caption = "MODO", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Label10", .kind = Kind::Label, .container = "Frame2", .place = {120, 240, 495, 615}, .caption = "1", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 24, true}},
    ControlRow{.name = "Label3(0)", .kind = Kind::Label, .container = "Frame2", .place = {1560, 240, 735, 255}, .caption = fixedCaption(0), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(0)},
    ControlRow{.name = "Label3(15)", .kind = Kind::Label, .container = "Frame3", .place = {5160, 2160, 3135, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(15)},
    ControlRow{.name = "Label3(13)", .kind = Kind::Label, .container = "Frame3", .place = {5160, 1560, 3135, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(13)},
    ControlRow{.name = "Label3(12)", .kind = Kind::Label, .container = "Frame3", .place = {5160, 960, 3255, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(12)},
    ControlRow{.name = "Label3(11)", .kind = Kind::Label, .container = "Frame3", .place = {5160, 360, 3255, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(11)},
    ControlRow{.name = "Label3(10)", .kind = Kind::Label, .container = "Frame3", .place = {2040, 2160, 2535, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(10)},
    ControlRow{.name = "Label3(9)", .kind = Kind::Label, .container = "Frame3", .place = {2040, 1560, 2415, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(9)},
    ControlRow{.name = "Label3(8)", .kind = Kind::Label, .container = "Frame3", .place = {2160, 960, 2295, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(8)},
    ControlRow{.name = "Label3(7)", .kind = Kind::Label, .container = "Frame3", .place = {2160, 360, 2295, 255}, .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(7)},
    ControlRow{.name = "Label13", .kind = Kind::Label, .container = "Frame3", .place = {120, 960, 1095, 495}, .caption = "TEMPO", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Label12", .kind = Kind::Label, .container = "Frame3", .place = {120, 240, 375, 1095}, .caption = "2", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 24, true}},
    ControlRow{.name = "Check1(26)", .kind = Kind::CheckBox, .container = "Frame4", .place = {7200, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(26)},
    ControlRow{.name = "Check1(25)", .kind = Kind::CheckBox, .container = "Frame4", .place = {8400, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(25)},
    ControlRow{.name = "Check1(24)", .kind = Kind::CheckBox, .container = "Frame4", .place = {6000, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(24)},
    ControlRow{.name = "Check1(16)", .kind = Kind::CheckBox, .container = "Frame4", .place = {3480, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(16)},
    ControlRow{.name = "Check1(17)", .kind = Kind::CheckBox, .container = "Frame4", .place = {4560, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(17)},
    ControlRow{.name = "Check1(15)", .kind = Kind::CheckBox, .container = "Frame4", .place = {2520, 720, 255, 255}, .back = Colour{0, 128, 128}, .enabled = false, .role = Check1(15)},
    ControlRow{.name = "Label3(21)", .kind = Kind::Label, .container = "Frame4", .place = {8160, 360, 735, 255}, .caption = fixedCaption(21), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(21)},
    ControlRow{.name = "Label3(20)", .kind = Kind::Label, .container = "Frame4", .place = {6960, 360, 735, 255}, .caption = fixedCaption(20), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(20)},
    ControlRow{.name = "Label3(19)", .kind = Kind::Label, .container = "Frame4", .place = {5760, 360, 735, 255}, .caption = fixedCaption(19), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(19)},
    ControlRow{.name = "Label3(18)", .kind = Kind::Label, .container = "Frame4", .place = {4320, 360, 735, 255}, .caption = fixedCaption(18), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(18)},
    ControlRow{.name = "Label3(17)", .kind = Kind::Label, .container = "Frame4", .place = {3240, 360, 735, 255}, .caption = fixedCaption(17), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(17)},
    ControlRow{.name = "Label3(16)", .kind = Kind::Label, .container = "Frame4", .place = {2160, 360, 735, 255}, .caption = fixedCaption(16), .back = Colour{0, 128, 128}, .fore = Colour{255, 255, 0}, .role = Label3(16)},
    ControlRow{.name = "Label23", .kind = Kind::Label, .container = "Frame4", .place = {120, 600, 1575, 495}, .caption = "PERSONA", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 13.5, true}},
    ControlRow{.name = "Label22", .kind = Kind::Label, .container = "Frame4", .place = {120, 120, 615, 615}, .caption = "3", .back = Colour{0, 128, 128}, .font = {Face::Dialog, 24, true}},
};

// The order in which Tab moves the focus.
inline constexpr std::array<std::string_view, 24> form1TabOrder{
    "Check1(0)",  "Command1",   "Command2",   "Check1(1)",  "Check1(2)",  "Check1(3)",
    "Check1(4)",  "Check1(5)",  "Check1(6)",  "Check1(7)",  "Check1(8)",  "Check1(9)",
    "Check1(10)", "Check1(11)", "Check1(12)", "Check1(13)", "Check1(14)", "Check1(15)",
    "Check1(17)", "Check1(16)", "Check1(24)", "Check1(25)", "Check1(26)", "Command3"};

// clang-format on
}  // namespace tremolanda
