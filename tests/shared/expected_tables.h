/*
 * Lays out the whole drill as compile-time tables: the check boxes, the verbs to analyse, the run
 * of checks, the grades, the pictures and the Tab order. An Item names the span of steps it
 * covers; each Step names the box it examines, its two messages and what happens next. A step that
 * opens the tenses points through TenseSet to one of three TenseEntry lists, which tenseEntries
 * hands out as a span. Items and steps stand in number order from 1, so a reader can index either
 * table by number minus one. All of it has static storage, so spans and string views into the
 * tables stay valid throughout the program.
 */
#pragma once

// The drill's content as the pupil must meet it, kept apart from the program's own tables so
// that a slip in either shows; the logic's tests, the window tests and the stress test all
// judge by it. Texts are byte for byte: several differ from a sister text only by a leading or
// trailing blank.

#include "board.h"
#include "script.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tremolanda::expected {

// One check box on the board, tied to the group it belongs to and to the label that names it. Mood
// and person boxes carry a fixed caption here; a tense box takes its caption from the TenseEntry
// list opened for the current verb.
struct Box {
    // Index of the box, not its place in the table: the values jump from 17 to 24, so look a box
    // up by this field and never by position.
    std::int16_t box;
    // The group that opens and is examined together; filtering the table on this field yields 7
    // mood, 8 tense and 6 person boxes.
    CheckStage stage;
    // Index of the caption's label, which runs apart from the box index: box 14 goes with label
    // 15, and box 24 with label 19. No box uses label 14.
    std::int16_t captionLabel;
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

// One tense offered for a verb: the box to enable and the text its label must then show. Tense
// boxes without an entry in the chosen list stay disabled and unlabelled.
struct TenseEntry {
    std::int16_t box;
    // Repeats the captionLabel that the boxes table gives for the same box, so the two must be
    // changed together; the last indicative entry pairs box 14 with label 15.
    std::int16_t label;
    std::string_view caption;
};

// The full set, opening every tense box. Box 11 reads "passato prossimo" here but carries shorter
// texts in the other two lists, so a caption cannot be derived from the box alone.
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

// Opens boxes 7, 8, 11 and 12 and leaves 9, 10, 13 and 14 closed. The blank at the end of "passato
// " is part of the expected text and sets it apart from the entry in presentPastTenses.
inline constexpr std::array<TenseEntry, 4> subjunctiveTenses{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {11, 11, "passato "},
    {12, 12, "trapassato"},
}};

// Shared by the gerund, conditional, participle and infinitive verbs, which are steps 4, 15, 18
// and 26. "passato" has no trailing blank here.
inline constexpr std::array<TenseEntry, 2> presentPastTenses{{
    {7, 7, "presente"},
    {11, 11, "passato"},
}};

// One verb with its right answers. The answer boxes recur as examinedBox in the item's steps: item
// 3 has boxes 1, 12 and 25, and steps 6, 7 and 8 examine them in that order.
struct Item {
    int number;
    std::string_view verb;
    std::int16_t moodBox;
    std::int16_t tenseBox;
    // Empty for the forms that have no person, items 2, 7 and 10. These have two steps instead of
    // three, so their tense step closes the item.
    std::optional<std::int16_t> personBox;
    // First and last step are both inclusive, and each item starts right after the one before:
    // item 2 covers 4 to 5 and item 3 starts at 6. A gap or overlap would break the counter
    // checks, which take firstStep - 1 as the state before any check on the item.
    int firstStep;
    int lastStep;
};

// Keep the rows sorted by number with no gaps, since expectedItem takes row number - 1 without
// comparing the number field.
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

// Names a tense list inside a Step, so that steps can share one list instead of repeating its
// entries.
enum class TenseSet : std::uint8_t { None, Indicative, Subjunctive, PresentPast };

// Maps a set to its list without copying. The lists differ in length, 8, 4 and 2 entries, and the
// span hides this from the caller, who just loops over it.
constexpr std::span<const TenseEntry> tenseEntries(TenseSet set)
{
    switch (set) {
    case TenseSet::Indicative: return indicativeTenses;
    case TenseSet::Subjunctive: return subjunctiveTenses;
    case TenseSet::PresentPast: return presentPastTenses;
    // Leaves the switch for the empty span below, so a loop over the entries of a step that opens
    // no tenses simply does nothing.
    case TenseSet::None: break;
    }
    return {};
}

// One press of the check button: which box decides it, what the pupil is told and what the board
// does afterwards. Field order matters, because designated initialisers must follow the order of
// declaration.
struct Step {
    int number;
    // Number of the owning item; it has to agree with that item's firstStep and lastStep.
    int item;
    CheckStage stage;
    // The only box that decides the judgement. Step 1 counts as right when box 0 is ticked, even
    // if box 1 is ticked too, and as wrong when box 0 is not ticked.
    std::int16_t examinedBox;
    std::string_view rightMessage;
    // Blanks count: steps 3, 22 and 25 begin " non ci acchiappi" with a blank, while steps 5 and
    // 19 have the same words without it.
    std::string_view wrongMessage;
    // Applies whether the answer was right or wrong, so a wrong mood still opens the tenses. Mood
    // steps open the tense group; tense steps open the person group, or close the item when it has
    // no person; person steps close it.
    FollowUpKind followUp;
    // Set on exactly the steps whose followUp is OpenTenseGroup; elsewhere it keeps None, which
    // yields no entries.
    TenseSet tenseSet = TenseSet::None;
    // Text of the advance button once the item is closed, so only CloseItem steps fill it. It is
    // "Prosegui" up to item 9 and "VOTO" on step 27, where the next press brings the grade.
    std::string_view advanceCaption{};
    // True on steps 1, 20 and 23 only. It does not follow from the tense set: step 9 opens the
    // same indicative list with it left false.
    bool focusFirst = false;
};

// clang-format off
inline constexpr std::array<Step, 27> steps{{
    {.number = 1, .item = 1, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Indicative, .focusFirst = true},
    {.number = 2, .item = 1, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Continua così, adesso le persone.....",
     .wrongMessage = "Ti sei confuso: era passato prossimo. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 3, .item = 1, .stage = CheckStage::Person, .examinedBox = 24,
     .rightMessage = "Perfetto",
     .wrongMessage = " non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 4, .item = 2, .stage = CheckStage::Mood, .examinedBox = 6,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Era gerundio: Vedi di far meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::PresentPast},
    {.number = 5, .item = 2, .stage = CheckStage::Tense, .examinedBox = 7,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 6, .item = 3, .stage = CheckStage::Mood, .examinedBox = 1,
     .rightMessage = "Bravo ! Adesso passa ai tempi..... ",
     .wrongMessage = "NO: è congiuntivo. Prova coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Subjunctive},
    {.number = 7, .item = 3, .stage = CheckStage::Tense, .examinedBox = 12,
     .rightMessage = "Bravo ! Adesso passa alle persone..... ",
     .wrongMessage = "Era trapassato. La persona?",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 8, .item = 3, .stage = CheckStage::Person, .examinedBox = 25,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "Era la 3° plurale....",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 9, .item = 4, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Indicative},
    {.number = 10, .item = 4, .stage = CheckStage::Tense, .examinedBox = 10,
     .rightMessage = "Continua così, adesso le persone.....",
     .wrongMessage = "Ti sei confuso: era FUTURO SEMPLICE. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 11, .item = 4, .stage = CheckStage::Person, .examinedBox = 24,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "Era la 1° plurale....",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 12, .item = 5, .stage = CheckStage::Mood, .examinedBox = 1,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era congiuntivo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Subjunctive},
    {.number = 13, .item = 5, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Soddisfacente! Adesso le persone...",
     .wrongMessage = "Ti sei confuso: era passato. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 14, .item = 5, .stage = CheckStage::Person, .examinedBox = 16,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "Era la 2° singolare....",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 15, .item = 6, .stage = CheckStage::Mood, .examinedBox = 2,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era condizionale; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::PresentPast},
    {.number = 16, .item = 6, .stage = CheckStage::Tense, .examinedBox = 7,
     .rightMessage = "Soddisfacente! Adesso le persone...",
     .wrongMessage = "Ti sei confuso: era presente. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 17, .item = 6, .stage = CheckStage::Person, .examinedBox = 17,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "Era la 3° singolare....",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 18, .item = 7, .stage = CheckStage::Mood, .examinedBox = 5,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Era participio: vedi di far meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::PresentPast},
    {.number = 19, .item = 7, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 20, .item = 8, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Indicative, .focusFirst = true},
    {.number = 21, .item = 8, .stage = CheckStage::Tense, .examinedBox = 8,
     .rightMessage = "Continua così, adesso le persone.....",
     .wrongMessage = "Ti sei confuso: era imperfetto. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 22, .item = 8, .stage = CheckStage::Person, .examinedBox = 26,
     .rightMessage = "Perfetto",
     .wrongMessage = " non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 23, .item = 9, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::Indicative, .focusFirst = true},
    {.number = 24, .item = 9, .stage = CheckStage::Tense, .examinedBox = 9,
     .rightMessage = "Continua così, adesso le persone.....",
     .wrongMessage = "Ti sei confuso: era passato remoto. Analizza le persone....",
     .followUp = FollowUpKind::OpenPersonGroup},
    {.number = 25, .item = 9, .stage = CheckStage::Person, .examinedBox = 24,
     .rightMessage = "Perfetto",
     .wrongMessage = " non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 26, .item = 10, .stage = CheckStage::Mood, .examinedBox = 4,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Era infinito: Vedi di far meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = TenseSet::PresentPast},
    {.number = 27, .item = 10, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Esatto, adesso premi il pulsante per conoscere il voto... ",
     .wrongMessage = "non ci acchiappi:adesso premi il pulsante per conoscere il voto... ",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "VOTO"},
}};
// clang-format on

inline constexpr std::string_view firstInstruction = "Clicca sulla casella corrispondente al modo esatto";

// Grades by error count, 0 first; every other count has the lowest grade.
// clang-format off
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
// clang-format on
inline constexpr std::string_view lowestGrade = "Molto insufficiente";

// The face for the errors so far: Image1 up to 1 error ... Image6 at 14; past 14 none changes.
struct Bracket {
    // Both ends are inclusive, so a bracket may hold a single count, as the last one does with 14
    // to 14.
    int fromErrors;
    int toErrors;
    // The highest picture reached, not the only one shown: with 6 errors the value is 3, and
    // Image1 to Image3 are all expected to be visible.
    int picture;
};
// The ranges join without gap or overlap from 0 to 14, so the first match is the only one. With 27
// steps the count can pass 14, and a lookup must then cope with finding no bracket.
inline constexpr std::array<Bracket, 6> brackets{{
    {0, 1, 1},
    {2, 4, 2},
    {5, 7, 3},
    {8, 11, 4},
    {12, 13, 5},
    {14, 14, 6},
}};

// The exercise window's Tab order; hidden and disabled controls are passed over.
inline constexpr std::array<std::string_view, 24> tabOrder{
    "Check1(0)",  "Command1",   "Command2",   "Check1(1)",  "Check1(2)",  "Check1(3)",
    "Check1(4)",  "Check1(5)",  "Check1(6)",  "Check1(7)",  "Check1(8)",  "Check1(9)",
    "Check1(10)", "Check1(11)", "Check1(12)", "Check1(13)", "Check1(14)", "Check1(15)",
    "Check1(17)", "Check1(16)", "Check1(24)", "Check1(25)", "Check1(26)", "Command3"};

}  // namespace tremolanda::expected
