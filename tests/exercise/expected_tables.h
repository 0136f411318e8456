/*
 * Holds the expected values as constexpr tables that refer to one another by number. An item names
 * its right boxes and its range of steps; a step names its item, the box examined and the group to
 * open; a tense entry pairs a box with the label that holds its caption. Item and step numbers
 * start at 1 while the arrays start at 0, so row n sits at index n - 1. A change to an item's
 * boxes or steps has to be carried into the step table as well.
 */
#pragma once

// The drill's content as the pupil must meet it, kept apart from the program's own tables so
// that a slip in either shows. Texts are byte for byte: several differ from a sister text only
// by a leading or trailing blank.

#include "board.h"
#include "script.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tremolanda::expected {
// clang-format off

struct Box {
    // Number passed to Check1(). It jumps from 17 to 24, so a position in the table can't serve as
    // a box number.
    std::int16_t box;
    CheckStage stage;
    // Differs from the box number from box 14 on: box 14 has label 15, box 15 label 16 and box 24
    // label 19.
    std::int16_t captionLabel;
    // Tense captions change with the mood, so they come from the TenseEntry tables below.
    std::string_view caption;  // empty for the tense boxes
};

// In board order: the person row runs 24, 26, 25.
inline constexpr std::array<Box, 21> boxes{{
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
    {26, CheckStage::Person, 20, "2° Plur"},
    {25, CheckStage::Person, 21, "3° Plur"},
}};

// One tense box to open and the caption to write on its label. The two numbers differ only for box
// 14, whose label is 15.
struct TenseEntry {
    std::int16_t box;
    std::int16_t label;
    std::string_view caption;
};

// Uses all eight tense boxes; the other two sets leave some of them out.
inline constexpr std::array<TenseEntry, 8> indicativeTenses{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {9, 9, "passato remoto"},
    {10, 10, "futuro"},
    {11, 11, "passato prossimo"},
    {12, 12, "trapassato prossimo"},
    {13, 13, "trapassato remoto"},
    {14, 15, "futuro anteriore"},
}};

// The blank after "passato" is part of the expected text and sets it apart from the caption of box
// 11 in presentPastTenses.
inline constexpr std::array<TenseEntry, 4> subjunctiveTenses{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {11, 11, "passato "},
    {12, 12, "trapassato"},
}};

// Serves four moods: steps 4, 15, 18 and 26 open it, for gerund, conditional, participle and
// infinitive.
inline constexpr std::array<TenseEntry, 2> presentPastTenses{{
    {7, 7, "presente"},
    {11, 11, "passato"},
}};

struct Item {
    int number;
    std::string_view verb;
    std::int16_t moodBox;
    std::int16_t tenseBox;
    // Empty for forms without a person, such as "correndo"; the item then closes at its tense step
    // and has two steps instead of three.
    std::optional<std::int16_t> personBox;
    // First and last step are both included, and the ranges join without a gap: item 1 covers 1 to
    // 3, item 2 starts at 4.
    int firstStep;
    int lastStep;
};

// Seven items with a person take three steps and three without take two: 7 * 3 + 3 * 2 = 27, the
// length of steps. Giving an item a person, or taking it away, shifts the step ranges of the items
// after it.
inline constexpr std::array<Item, 10> items{{
    {1, "siamo andati", 0, 11, 24, 1, 3},
    {2, "correndo", 6, 7, std::nullopt, 4, 5},
    {3, "avessero mangiato", 1, 12, 25, 6, 8},
    {4, "andremo", 0, 10, 24, 9, 11},
    {5, "tu abbia studiato", 1, 11, 16, 12, 14},
    {6, "leggerebbe", 2, 7, 17, 15, 17},
    {7, "dormito", 5, 11, std::nullopt, 18, 19},
    {8, "giocavate", 0, 8, 26, 20, 22},
    {9, "andammo", 0, 9, 24, 23, 25},
    {10, "aver mangiato", 4, 11, std::nullopt, 26, 27},
}};

enum class TenseSet : std::uint8_t { None, Indicative, Subjunctive, PresentPast };

// One press of the check button: the box it examines, the message for either outcome and what it
// does next.
struct Step {
    int number;
    int item;
    CheckStage stage;
    // Repeats the item's box for this stage, so the two tables must agree: item 3 has boxes 1, 12
    // and 25, and steps 6, 7 and 8 examine them in that order.
    std::int16_t examinedBox;
    std::string_view rightMessage;
    std::string_view wrongMessage;
    // Carried out after a wrong answer as well as a right one, so an error never holds up the
    // drill.
    FollowUpKind followUp;
    // Other than None only when followUp is OpenTenseGroup. The set must contain the tense box of
    // the next step: step 6 opens Subjunctive, which includes box 12 for step 7.
    TenseSet tenseSet;
    // Filled only on steps that close an item, where it becomes the caption of the advance button.
    std::string_view advanceCaption;
    // True for steps 1, 20 and 23: the check button gets the focus before the box is read.
    bool focusFirst;
};

// Rows are looked up by position, so they must stay in order of number. Within an item they go
// mood, tense and, if there is one, person, and the item's last row closes it. Messages that look
// alike are not interchangeable: the wrong message of step 3 starts with a blank, that of step 5
// does not.
inline constexpr std::array<Step, 27> steps{{
    {1, 1, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Indicative, "", true},
    {2, 1, CheckStage::Tense, 11,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era passato prossimo. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {3, 1, CheckStage::Person, 24,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {4, 2, CheckStage::Mood, 6,
     "Bravo ! Adesso passa ai tempi.....",
     "Era gerundio: Vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::PresentPast, "", false},
    {5, 2, CheckStage::Tense, 7,
     "Bravo ! ",
     "non ci acchiappi",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {6, 3, CheckStage::Mood, 1,
     "Bravo ! Adesso passa ai tempi..... ",
     "NO: è congiuntivo. Prova coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Subjunctive, "", false},
    {7, 3, CheckStage::Tense, 12,
     "Bravo ! Adesso passa alle persone..... ",
     "Era trapassato. La persona?",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {8, 3, CheckStage::Person, 25,
     "Bravo ! ",
     "Era la 3° plurale....",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {9, 4, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Indicative, "", false},
    {10, 4, CheckStage::Tense, 10,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era FUTURO SEMPLICE. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {11, 4, CheckStage::Person, 24,
     "Bravo ! ",
     "Era la 1° plurale....",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {12, 5, CheckStage::Mood, 1,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era congiuntivo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Subjunctive, "", false},
    {13, 5, CheckStage::Tense, 11,
     "Soddisfacente! Adesso le persone...",
     "Ti sei confuso: era passato. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {14, 5, CheckStage::Person, 16,
     "Bravo ! ",
     "Era la 2° singolare....",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {15, 6, CheckStage::Mood, 2,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era condizionale; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::PresentPast, "", false},
    {16, 6, CheckStage::Tense, 7,
     "Soddisfacente! Adesso le persone...",
     "Ti sei confuso: era presente. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {17, 6, CheckStage::Person, 17,
     "Bravo ! ",
     "Era la 3° singolare....",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {18, 7, CheckStage::Mood, 5,
     "Bravo ! Adesso passa ai tempi.....",
     "Era participio: vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::PresentPast, "", false},
    {19, 7, CheckStage::Tense, 11,
     "Bravo ! ",
     "non ci acchiappi",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {20, 8, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Indicative, "", true},
    {21, 8, CheckStage::Tense, 8,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era imperfetto. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {22, 8, CheckStage::Person, 26,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {23, 9, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::Indicative, "", true},
    {24, 9, CheckStage::Tense, 9,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era passato remoto. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, TenseSet::None, "", false},
    {25, 9, CheckStage::Person, 24,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, TenseSet::None, "Prosegui", false},
    {26, 10, CheckStage::Mood, 4,
     "Bravo ! Adesso passa ai tempi.....",
     "Era infinito: Vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, TenseSet::PresentPast, "", false},
    {27, 10, CheckStage::Tense, 11,
     "Esatto, adesso premi il pulsante per conoscere il voto... ",
     "non ci acchiappi:adesso premi il pulsante per conoscere il voto... ",
     FollowUpKind::CloseItem, TenseSet::None, "VOTO", false},
}};

// Written to Label30 by the first advance press; the presses for items 2 to 10 blank that label
// instead.
inline constexpr std::string_view firstInstruction = "Clicca sulla casella corrispondente al modo esatto";

// Grades by error count, 0 first; every other count has the lowest grade.
inline constexpr std::array<std::string_view, 9> grades{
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
// Applies from 9 errors up, one past the last index of grades, and to negative counts.
inline constexpr std::string_view lowestGrade = "Molto insufficiente";

// clang-format on
}  // namespace tremolanda::expected
