/*
 * Holds the whole course of the drill as constant tables: ten verbs, the 27 checks that judge them
 * and the tense captions each mood opens. The drill looks up an item by its advance count and a
 * step by its check count, so row order is the running order. Steps run on across items: item 1
 * owns steps 1 to 3 and item 2 steps 4 and 5, and each item's first step is the previous item's
 * first step plus its step count. Item rows and step rows repeat the same box numbers, so a change
 * to an answer has to be made in both tables.
 */
#include "script.h"

#include <array>

namespace tremolanda {
namespace {

// Opened by the mood step of every indicative item.
constexpr std::array<TenseCaption, 8> indicativeCaptions{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {9, 9, "passato remoto"},
    {10, 10, "futuro"},
    {11, 11, "passato prossimo"},
    {12, 12, "trapassato prossimo"},
    {13, 13, "trapassato remoto"},
    {14, 15, "futuro anteriore"},
}};
// The set only views the caption array and the steps only point at the set, so nothing is copied.
// Both have static storage duration, which keeps those references valid for the whole run and lets
// the step table be a constant expression. Steps 1, 9, 20 and 23 use this set, and it is the only
// one that opens all eight tense boxes.
constexpr TenseCaptionSet indicativeSet{"IndicativeTenses", indicativeCaptions};

// The third caption ends in a blank, unlike the present-past set's "passato".
constexpr std::array<TenseCaption, 4> subjunctiveCaptions{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {11, 11, "passato "},
    {12, 12, "trapassato"},
}};
// Used by steps 6 and 12. It leaves boxes 9, 10, 13 and 14 out, so they stay disabled and without
// a caption, as the drill has cleared them when presenting the item. The entries skip from box 8
// to box 11 so that the past tense keeps the box it has in the indicative set. Step 6 opens the
// set and step 7 then examines box 12, "trapassato", so an examined tense box must be among the
// entries opened one step earlier.
constexpr TenseCaptionSet subjunctiveSet{"SubjunctiveTenses", subjunctiveCaptions};

// Gerundio, condizionale, participio and infinito.
constexpr std::array<TenseCaption, 2> presentPastCaptions{{
    {7, 7, "presente"},
    {11, 11, "passato"},
}};
// Shared by steps 4, 15, 18 and 26, so a caption changed here changes for four different moods.
// The steps that follow examine box 7 or box 11, the only two it opens.
constexpr TenseCaptionSet presentPastSet{"PresentPastTenses", presentPastCaptions};

// Written on the message line as each item is presented.
constexpr std::string_view firstInstructionText = "Clicca sulla casella corrispondente al modo esatto";

// One row per item: number, verb, mood box, tense box, person box, first step, step count.
// clang-format off
constexpr std::array<ExerciseItem, 10> itemTable{{
    {1,  "siamo andati",      0, 11, 24,           1,  3},
    {2,  "correndo",          6, 7,  std::nullopt, 4,  2},
    {3,  "avessero mangiato", 1, 12, 25,           6,  3},
    {4,  "andremo",           0, 10, 24,           9,  3},
    {5,  "tu abbia studiato", 1, 11, 16,           12, 3},
    {6,  "leggerebbe",        2, 7,  17,           15, 3},
    {7,  "dormito",           5, 11, std::nullopt, 18, 2},
    {8,  "giocavate",         0, 8,  26,           20, 3},
    {9,  "andammo",           0, 9,  24,           23, 3},
    {10, "aver mangiato",     4, 11, std::nullopt, 26, 2},
}};
// clang-format on

// Several messages differ from a sister only by a leading or trailing blank: keep them.
// clang-format off
constexpr std::array<CheckStep, 27> stepTable{{
    {.number = 1, .item = 1, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &indicativeSet, .focusFirst = true},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &presentPastSet},
    {.number = 5, .item = 2, .stage = CheckStage::Tense, .examinedBox = 7,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 6, .item = 3, .stage = CheckStage::Mood, .examinedBox = 1,
     .rightMessage = "Bravo ! Adesso passa ai tempi..... ",
     .wrongMessage = "NO: è congiuntivo. Prova coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &subjunctiveSet},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &indicativeSet},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &subjunctiveSet},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &presentPastSet},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &presentPastSet},
    {.number = 19, .item = 7, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Bravo ! ",
     .wrongMessage = "non ci acchiappi",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "Prosegui"},
    {.number = 20, .item = 8, .stage = CheckStage::Mood, .examinedBox = 0,
     .rightMessage = "Bravo ! Adesso passa ai tempi.....",
     .wrongMessage = "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &indicativeSet, .focusFirst = true},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &indicativeSet, .focusFirst = true},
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
     .followUp = FollowUpKind::OpenTenseGroup, .tenseSet = &presentPastSet},
    {.number = 27, .item = 10, .stage = CheckStage::Tense, .examinedBox = 11,
     .rightMessage = "Esatto, adesso premi il pulsante per conoscere il voto... ",
     .wrongMessage = "non ci acchiappi:adesso premi il pulsante per conoscere il voto... ",
     .followUp = FollowUpKind::CloseItem, .advanceCaption = "VOTO"},
}};
// clang-format on

}  // namespace

// Hands out a view of the static table, not a copy; it stays valid for the whole run and cannot be
// used to change a row.
std::span<const ExerciseItem> ExerciseScript::items() { return itemTable; }
// The rows come in check order across all items. To get one item's rows, start at index firstStep
// - 1 and take stepCount of them: item 3 has first step 6 and count 3, which gives indices 5 to 7,
// that is steps 6, 7 and 8.
std::span<const CheckStep> ExerciseScript::steps() { return stepTable; }
// Returns the very object that the step rows point at, so a step's tenseSet can be compared with
// its address to tell which set it opens.
const TenseCaptionSet& ExerciseScript::indicativeTenses() { return indicativeSet; }
const TenseCaptionSet& ExerciseScript::subjunctiveTenses() { return subjunctiveSet; }
const TenseCaptionSet& ExerciseScript::presentPastTenses() { return presentPastSet; }
// The drill writes this text for item 1 only; for later items it blanks the message line instead.
std::string_view ExerciseScript::firstInstruction() { return firstInstructionText; }

// Finds the row by position and does not compare the row's own number field. The table must
// therefore stay in number order without gaps: a row inserted in the middle shifts the ones after
// it, and their numbers have to follow. The pointer refers to static storage and is not the
// caller's to free.
const ExerciseItem* ExerciseScript::findItem(int number)
{
    // The size is cast to int so that both sides are signed; compared with an unsigned size, a
    // negative number would turn into a very large one. The upper limit follows the table, so an
    // added row is found without a change here.
    if (number < 1 || number > static_cast<int>(itemTable.size())) {
        // A null result is an expected answer, not an error: on advance press 11 it lets the drill
        // go on to its grade test.
        return nullptr;
    }
    // Numbers start at 1 and indices at 0, so item 4, "andremo", is at index 3. The range test
    // above keeps the subtraction from going below 0.
    return &itemTable[static_cast<std::size_t>(number - 1)];
}

// Works by position like findItem, but takes a check count that runs through all items and does
// not restart with each one. Check 12, for instance, is row 11, the mood step of item 5, "tu abbia
// studiato".
const CheckStep* ExerciseScript::findStep(int number)
{
    // A count of 0, before any check, and counts from 28 up both fall outside the table.
    if (number < 1 || number > static_cast<int>(stepTable.size())) {
        // The drill then skips judging and follow-up and only refreshes the bracket picture.
        return nullptr;
    }
    return &stepTable[static_cast<std::size_t>(number - 1)];
}

}  // namespace tremolanda
