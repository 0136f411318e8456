#pragma once

#include "board.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tremolanda {

enum class FollowUpKind : std::uint8_t { OpenTenseGroup, OpenPersonGroup, CloseItem };

struct TenseCaption {
    std::int16_t box;
    std::int16_t label;
    std::string_view caption;
};

struct TenseCaptionSet {
    std::string_view name;
    std::span<const TenseCaption> entries;
};

struct ExerciseItem {
    std::int16_t number;  // 1..10, the advance press that presents it
    std::string_view verb;
    std::int16_t moodBox;
    std::int16_t tenseBox;
    std::optional<std::int16_t> personBox;  // none for the non-finite forms
    std::int16_t firstStep;
    std::int16_t stepCount;
};

struct CheckStep {
    std::int16_t number;  // 1..27, checkCount after the check press that performs it
    std::int16_t item;
    CheckStage stage;
    std::int16_t examinedBox;
    std::string_view rightMessage;
    std::string_view wrongMessage;
    FollowUpKind followUp;
    const TenseCaptionSet* tenseSet = nullptr;  // OpenTenseGroup only
    std::string_view advanceCaption{};  // CloseItem only
    bool focusFirst = false;  // "VERIFICA" takes the focus before the answer is judged
};

// The fixed content of the drill.
struct ExerciseScript {
    static std::span<const ExerciseItem> items();
    static std::span<const CheckStep> steps();
    static const TenseCaptionSet& indicativeTenses();
    static const TenseCaptionSet& subjunctiveTenses();
    static const TenseCaptionSet& presentPastTenses();
    // The message line's text when an item is presented, before any check.
    static std::string_view firstInstruction();

    // Nothing (nullptr) outside 1..10 and 1..27.
    static const ExerciseItem* findItem(int number);
    static const CheckStep* findStep(int number);
};

}  // namespace tremolanda
