#include "script.h"

#include <array>

namespace tremolanda {
// clang-format off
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
constexpr TenseCaptionSet indicativeSet{"IndicativeTenses", indicativeCaptions};

// The third caption ends in a blank, unlike the present-past set's "passato".
constexpr std::array<TenseCaption, 4> subjunctiveCaptions{{
    {7, 7, "presente"},
    {8, 8, "imperfetto"},
    {11, 11, "passato "},
    {12, 12, "trapassato"},
}};
constexpr TenseCaptionSet subjunctiveSet{"SubjunctiveTenses", subjunctiveCaptions};

// Gerundio, condizionale, participio and infinito.
constexpr std::array<TenseCaption, 2> presentPastCaptions{{
    {7, 7, "presente"},
    {11, 11, "passato"},
}};
constexpr TenseCaptionSet presentPastSet{"PresentPastTenses", presentPastCaptions};

// number, verb, mood box, tense box, person box, first step, step count
constexpr std::array<ExerciseItem, 10> itemTable{{
    {1, "siamo andati", 0, 11, 24, 1, 3},
    {2, "correndo", 6, 7, std::nullopt, 4, 2},
    {3, "avessero mangiato", 1, 12, 25, 6, 3},
    {4, "andremo", 0, 10, 24, 9, 3},
    {5, "tu abbia studiato", 1, 11, 16, 12, 3},
    {6, "leggerebbe", 2, 7, 17, 15, 3},
    {7, "dormito", 5, 11, std::nullopt, 18, 2},
    {8, "giocavate", 0, 8, 26, 20, 3},
    {9, "andammo", 0, 9, 24, 23, 3},
    {10, "aver mangiato", 4, 11, std::nullopt, 26, 2},
}};

// Several messages differ from a sister only by a leading or trailing blank: keep them.
constexpr std::array<CheckStep, 27> stepTable{{
    {1, 1, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &indicativeSet, "", true},
    {2, 1, CheckStage::Tense, 11,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era passato prossimo. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {3, 1, CheckStage::Person, 24,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {4, 2, CheckStage::Mood, 6,
     "Bravo ! Adesso passa ai tempi.....",
     "Era gerundio: Vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &presentPastSet, "", false},
    {5, 2, CheckStage::Tense, 7,
     "Bravo ! ",
     "non ci acchiappi",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {6, 3, CheckStage::Mood, 1,
     "Bravo ! Adesso passa ai tempi..... ",
     "NO: è congiuntivo. Prova coi tempi...",
     FollowUpKind::OpenTenseGroup, &subjunctiveSet, "", false},
    {7, 3, CheckStage::Tense, 12,
     "Bravo ! Adesso passa alle persone..... ",
     "Era trapassato. La persona?",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {8, 3, CheckStage::Person, 25,
     "Bravo ! ",
     "Era la 3° plurale....",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {9, 4, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &indicativeSet, "", false},
    {10, 4, CheckStage::Tense, 10,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era FUTURO SEMPLICE. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {11, 4, CheckStage::Person, 24,
     "Bravo ! ",
     "Era la 1° plurale....",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {12, 5, CheckStage::Mood, 1,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era congiuntivo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &subjunctiveSet, "", false},
    {13, 5, CheckStage::Tense, 11,
     "Soddisfacente! Adesso le persone...",
     "Ti sei confuso: era passato. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {14, 5, CheckStage::Person, 16,
     "Bravo ! ",
     "Era la 2° singolare....",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {15, 6, CheckStage::Mood, 2,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era condizionale; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &presentPastSet, "", false},
    {16, 6, CheckStage::Tense, 7,
     "Soddisfacente! Adesso le persone...",
     "Ti sei confuso: era presente. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {17, 6, CheckStage::Person, 17,
     "Bravo ! ",
     "Era la 3° singolare....",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {18, 7, CheckStage::Mood, 5,
     "Bravo ! Adesso passa ai tempi.....",
     "Era participio: vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &presentPastSet, "", false},
    {19, 7, CheckStage::Tense, 11,
     "Bravo ! ",
     "non ci acchiappi",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {20, 8, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &indicativeSet, "", true},
    {21, 8, CheckStage::Tense, 8,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era imperfetto. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {22, 8, CheckStage::Person, 26,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {23, 9, CheckStage::Mood, 0,
     "Bravo ! Adesso passa ai tempi.....",
     "Ma no. Era indicativo; cerca di fare meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &indicativeSet, "", true},
    {24, 9, CheckStage::Tense, 9,
     "Continua così, adesso le persone.....",
     "Ti sei confuso: era passato remoto. Analizza le persone....",
     FollowUpKind::OpenPersonGroup, nullptr, "", false},
    {25, 9, CheckStage::Person, 24,
     "Perfetto",
     " non ci acchiappi",
     FollowUpKind::CloseItem, nullptr, "Prosegui", false},
    {26, 10, CheckStage::Mood, 4,
     "Bravo ! Adesso passa ai tempi.....",
     "Era infinito: Vedi di far meglio coi tempi...",
     FollowUpKind::OpenTenseGroup, &presentPastSet, "", false},
    {27, 10, CheckStage::Tense, 11,
     "Esatto, adesso premi il pulsante per conoscere il voto... ",
     "non ci acchiappi:adesso premi il pulsante per conoscere il voto... ",
     FollowUpKind::CloseItem, nullptr, "VOTO", false},
}};

}  // namespace

std::span<const ExerciseItem> ExerciseScript::items() { return itemTable; }
std::span<const CheckStep> ExerciseScript::steps() { return stepTable; }
const TenseCaptionSet& ExerciseScript::indicativeTenses() { return indicativeSet; }
const TenseCaptionSet& ExerciseScript::subjunctiveTenses() { return subjunctiveSet; }
const TenseCaptionSet& ExerciseScript::presentPastTenses() { return presentPastSet; }

const ExerciseItem* ExerciseScript::findItem(int number)
{
    if (number < 1 || number > static_cast<int>(itemTable.size())) {
        return nullptr;
    }
    return &itemTable[static_cast<std::size_t>(number - 1)];
}

const CheckStep* ExerciseScript::findStep(int number)
{
    if (number < 1 || number > static_cast<int>(stepTable.size())) {
        return nullptr;
    }
    return &stepTable[static_cast<std::size_t>(number - 1)];
}

// clang-format on
}  // namespace tremolanda
