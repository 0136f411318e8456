#pragma once

#include "control.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tremolanda {

enum class CheckStage : std::uint8_t { Mood, Tense, Person };

// One answer box: which stage it answers and which label captions it.
struct BoxRole {
    std::int16_t box;
    CheckStage stage;
    std::int16_t captionLabel;
    std::string_view fixedCaption;  // empty for tense boxes, whose captions the logic writes
};

// The 21 boxes in index order. The gaps are real: there is no Check1(18)..(23) and no
// Label3(14), so box 14 is captioned by label 15; and the second plural is box 26, the
// third plural box 25, against index order.
inline constexpr std::array<BoxRole, 21> boxRoles{{
    {0, CheckStage::Mood, 0, "Indicativo"},
    {1, CheckStage::Mood, 1, "Congiuntivo"},
    {2, CheckStage::Mood, 2, "Condizionale"},
    {3, CheckStage::Mood, 3, "Imperativo"},
    {4, CheckStage::Mood, 4, "Infinito"},
    {5, CheckStage::Mood, 5, "Participio"},
    {6, CheckStage::Mood, 6, "Gerundio"},
    {7, CheckStage::Tense, 7, ""},
    {8, CheckStage::Tense, 8, ""},
    {9, CheckStage::Tense, 9, ""},
    {10, CheckStage::Tense, 10, ""},
    {11, CheckStage::Tense, 11, ""},
    {12, CheckStage::Tense, 12, ""},
    {13, CheckStage::Tense, 13, ""},
    {14, CheckStage::Tense, 15, ""},
    {15, CheckStage::Person, 16, "1° Sing"},
    {16, CheckStage::Person, 17, "2° Sing"},
    {17, CheckStage::Person, 18, "3° Sing"},
    {24, CheckStage::Person, 19, "1° Plur"},
    {25, CheckStage::Person, 21, "3° Plur"},
    {26, CheckStage::Person, 20, "2° Plur"},
}};

// The groups, each in index order: the order in which the logic walks them.
inline constexpr std::array<Control, 7> moodBoxes{Check1(0), Check1(1), Check1(2), Check1(3),
                                                  Check1(4), Check1(5), Check1(6)};
inline constexpr std::array<Control, 8> tenseBoxes{Check1(7),  Check1(8),  Check1(9),  Check1(10),
                                                   Check1(11), Check1(12), Check1(13), Check1(14)};
inline constexpr std::array<Control, 6> personBoxes{Check1(15), Check1(16), Check1(17),
                                                    Check1(24), Check1(25), Check1(26)};
inline constexpr std::array<Control, 21> allBoxes{
    Check1(0),  Check1(1),  Check1(2),  Check1(3),  Check1(4),  Check1(5),  Check1(6),
    Check1(7),  Check1(8),  Check1(9),  Check1(10), Check1(11), Check1(12), Check1(13),
    Check1(14), Check1(15), Check1(16), Check1(17), Check1(24), Check1(25), Check1(26)};
inline constexpr std::array<Control, 8> tenseCaptions{Label3(7),  Label3(8),  Label3(9),  Label3(10),
                                                      Label3(11), Label3(12), Label3(13), Label3(15)};

// The role of Check1(box), or nothing for an index the group lacks.
constexpr std::optional<BoxRole> boxRole(std::int16_t box)
{
    for (const BoxRole& role : boxRoles) {
        if (role.box == box) {
            return role;
        }
    }
    return std::nullopt;
}

// The fixed caption shown by Label3(label); empty for the tense captions, which the logic writes.
constexpr std::string_view fixedCaption(std::int16_t label)
{
    for (const BoxRole& role : boxRoles) {
        if (role.captionLabel == label) {
            return role.fixedCaption;
        }
    }
    return {};
}

}  // namespace tremolanda
