/*
 * Checks the drill's fixed script in two ways. Table tests compare the rows of ExerciseScript, and
 * the box roles, with a second copy of the content, so a change to one side alone fails. Rule
 * tests look at the program's own rows and check how they fit together: numbering, stages,
 * examined boxes, follow-ups and captions. Texts that hang on a single blank or capital get their
 * own cases. Failure messages name the row and the files, so that a maintainer knows where to
 * edit.
 */
#include "board.h"
#include "expected_tables.h"
#include "script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tremolanda {
namespace {

// The failures of the *MatchRowForRow tests are the program's content against the tests' copy:
// they name the row in both files, which change together.
constexpr const char* program = "exercise/script.cpp";
constexpr const char* copy = "tests/shared/expected_tables.h";
// The rules across rows below stand in this file, and name it.
constexpr const char* rules = "tests/exercise/script_test.cpp";

// Turns the copy's enumerator into the address of the program's own set, because a CheckStep
// points to its set. The contents are compared separately, by expectEntries().
const TenseCaptionSet* setOf(expected::TenseSet set)
{
    switch (set) {
    case expected::TenseSet::Indicative: return &ExerciseScript::indicativeTenses();
    case expected::TenseSet::Subjunctive: return &ExerciseScript::subjunctiveTenses();
    case expected::TenseSet::PresentPast: return &ExerciseScript::presentPastTenses();
    case expected::TenseSet::None: return nullptr;
    }
    return nullptr;
}

template <std::size_t N>
void expectEntries(const TenseCaptionSet& set, const char* programTable,
                   const std::array<expected::TenseEntry, N>& want, const char* copyTable)
{
    // Fatal, because the loop indexes both tables by the copy's length. It leaves only this
    // helper, so the calling test still goes on to the next set.
    ASSERT_EQ(set.entries.size(), want.size())
        << programTable << " in " << program << " against " << copyTable << " in " << copy;
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "entry " << i << " (from 0) of " << programTable << " in " << program
                     << " against entry " << i << " of " << copyTable << " in " << copy);
        EXPECT_EQ(set.entries[i].box, want[i].box);
        EXPECT_EQ(set.entries[i].label, want[i].label);
        EXPECT_EQ(set.entries[i].caption, want[i].caption);
    }
}

TEST(ScriptTables, TenseCaptionSetsMatchRowForRow)
{
    expectEntries(ExerciseScript::indicativeTenses(), "indicativeCaptions", expected::indicativeTenses,
                  "indicativeTenses");
    expectEntries(ExerciseScript::subjunctiveTenses(), "subjunctiveCaptions", expected::subjunctiveTenses,
                  "subjunctiveTenses");
    expectEntries(ExerciseScript::presentPastTenses(), "presentPastCaptions", expected::presentPastTenses,
                  "presentPastTenses");
}

TEST(ScriptTables, ItemsMatchRowForRow)
{
    const auto items = ExerciseScript::items();
    ASSERT_EQ(items.size(), expected::items.size());
    for (const expected::Item& want : expected::items) {
        SCOPED_TRACE(testing::Message()
                     << "item " << want.number << ": the row " << want.number << " of itemTable in "
                     << program << " against the row " << want.number << " of items in " << copy);
        const ExerciseItem* item = ExerciseScript::findItem(want.number);
        ASSERT_NE(item, nullptr);
        // Compares addresses, not contents: the lookup must give the table row itself, and item n
        // must stand at index n - 1.
        EXPECT_EQ(item, &items[static_cast<std::size_t>(want.number - 1)]);
        EXPECT_EQ(item->number, want.number);
        EXPECT_EQ(item->verb, want.verb);
        EXPECT_EQ(item->moodBox, want.moodBox);
        EXPECT_EQ(item->tenseBox, want.tenseBox);
        EXPECT_EQ(item->personBox, want.personBox);
        EXPECT_EQ(item->firstStep, want.firstStep);
        // The program stores a count where the copy stores the last step: first step 1 with 3
        // steps ends at 1 + 3 - 1 = 3.
        EXPECT_EQ(item->firstStep + item->stepCount - 1, want.lastStep);
    }
}

TEST(ScriptTables, StepsMatchRowForRow)
{
    const auto steps = ExerciseScript::steps();
    ASSERT_EQ(steps.size(), expected::steps.size());
    for (const expected::Step& want : expected::steps) {
        SCOPED_TRACE(testing::Message()
                     << "step " << want.number << ": the row .number = " << want.number << " of stepTable in "
                     << program << " against the row .number = " << want.number << " of steps in " << copy);
        const CheckStep* step = ExerciseScript::findStep(want.number);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step, &steps[static_cast<std::size_t>(want.number - 1)]);
        EXPECT_EQ(step->number, want.number);
        EXPECT_EQ(step->item, want.item);
        EXPECT_EQ(step->stage, want.stage);
        EXPECT_EQ(step->examinedBox, want.examinedBox);
        EXPECT_EQ(step->rightMessage, want.rightMessage);
        EXPECT_EQ(step->wrongMessage, want.wrongMessage);
        EXPECT_EQ(step->followUp, want.followUp);
        // Passes only for the very same set object, or for null on both sides; a step that pointed
        // to another set with equal captions would fail.
        EXPECT_EQ(step->tenseSet, setOf(want.tenseSet));
        EXPECT_EQ(step->advanceCaption, want.advanceCaption);
        EXPECT_EQ(step->focusFirst, want.focusFirst);
    }
}

TEST(ScriptTables, BoxRolesMatchTheBoard)
{
    ASSERT_EQ(boxRoles.size(), expected::boxes.size());
    for (const expected::Box& want : expected::boxes) {
        SCOPED_TRACE(testing::Message()
                     << "Check1(" << want.box << "): its row of boxRoles in exercise/board.h "
                     << "against its row of boxes in " << copy);
        const auto role = boxRole(want.box);
        ASSERT_TRUE(role.has_value());
        EXPECT_EQ(role->stage, want.stage);
        EXPECT_EQ(role->captionLabel, want.captionLabel);
        EXPECT_EQ(role->fixedCaption, want.caption);
    }
    // Box numbers have a gap from 18 to 23. These, and the neighbours of the two ends, -1 and 27,
    // must give no role.
    for (const std::int16_t missing : std::initializer_list<std::int16_t>{-1, 18, 19, 20, 21, 22, 23, 27}) {
        EXPECT_FALSE(boxRole(missing).has_value()) << missing;
    }
}

// Checks each control's kind and collects its index, so that a group can be compared with one
// list, order included. The check is an EXPECT because a fatal assertion cannot be used in a
// function that returns a value.
std::vector<std::int16_t> indicesOf(std::span<const Control> group, ControlKind kind)
{
    std::vector<std::int16_t> indices;
    for (const Control control : group) {
        EXPECT_EQ(control.kind, kind);
        indices.push_back(control.index);
    }
    return indices;
}

TEST(ScriptTables, GroupsWalkInIndexOrder)
{
    using Indices = std::vector<std::int16_t>;
    EXPECT_EQ(indicesOf(moodBoxes, ControlKind::Check1), (Indices{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(indicesOf(tenseBoxes, ControlKind::Check1), (Indices{7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(indicesOf(personBoxes, ControlKind::Check1), (Indices{15, 16, 17, 24, 25, 26}));
    EXPECT_EQ(indicesOf(allBoxes, ControlKind::Check1),
              (Indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26}));
    // There are eight labels for eight tense boxes, but the labels end at 15 where the boxes end
    // at 14, so one index cannot stand in for the other.
    EXPECT_EQ(indicesOf(tenseCaptions, ControlKind::Label3), (Indices{7, 8, 9, 10, 11, 12, 13, 15}));
}

// Texts whose only difference from a sister text is a blank or a capital.
enum class Edge : std::uint8_t { LeadingBlank, TrailingBlank, NoBlank, CapitalVedi, SmallVedi };

// text comes from the program and want from the copy. They must be equal, and edge then names a
// property that the shared text must have. This catches an edit that drops the same blank from
// both files, which the row tests would accept.
struct EdgeText {
    const char* name;
    std::string_view text;
    std::string_view want;
    Edge edge;
    std::string_view sister = {};  // the same text without the blank, where there is one

    friend void PrintTo(const EdgeText& row, std::ostream* out) { *out << row.name; }
};

// Rows are built before any test runs, so a missing step must not crash: it reads as empty.
const CheckStep& step(int number)
{
    static const CheckStep missing{};
    const CheckStep* found = ExerciseScript::findStep(number);
    return found != nullptr ? *found : missing;
}
const expected::Step& wanted(int number) { return expected::steps.at(number - 1); }

class EdgeTexts : public ::testing::TestWithParam<EdgeText> {};

TEST_P(EdgeTexts, AreExactToTheBlank)
{
    const EdgeText& row = GetParam();
    SCOPED_TRACE(testing::Message() << "the row " << row.name << " of EdgeTexts in " << rules
                                    << ": the text in " << program << " and " << copy);
    // Calling front() or back() on an empty view is undefined, and a row built from a missing step
    // is empty.
    ASSERT_FALSE(row.text.empty());
    EXPECT_EQ(row.text, row.want);
    const std::string sister(row.sister);
    switch (row.edge) {
    case Edge::LeadingBlank:
        EXPECT_EQ(row.text.front(), ' ');
        // Without a sister only the blank itself is checked. With one, the blank must be the sole
        // difference between the two texts.
        if (!sister.empty()) {
            EXPECT_EQ(row.text, " " + sister);
        }
        break;
    case Edge::TrailingBlank:
        EXPECT_EQ(row.text.back(), ' ');
        if (!sister.empty()) {
            EXPECT_EQ(row.text, sister + " ");
        }
        break;
    case Edge::NoBlank:
        EXPECT_NE(row.text.front(), ' ');
        EXPECT_NE(row.text.back(), ' ');
        break;
    case Edge::CapitalVedi: EXPECT_NE(row.text.find(": Vedi "), std::string_view::npos); break;
    case Edge::SmallVedi: EXPECT_NE(row.text.find(": vedi "), std::string_view::npos); break;
    }
}

// Some sisters have a row of their own. Step 1's right message must have no blank at either end,
// and step 6's must be that message plus one blank, so the pair fails if a blank is added to or
// removed from either.
INSTANTIATE_TEST_SUITE_P(
    Script, EdgeTexts,
    ::testing::Values(
        EdgeText{"Step6RightTrailingBlank", step(6).rightMessage, wanted(6).rightMessage, Edge::TrailingBlank,
                 step(1).rightMessage},
        EdgeText{"Step1RightNoBlank", step(1).rightMessage, wanted(1).rightMessage, Edge::NoBlank},
        EdgeText{"Step3WrongLeadingBlank", step(3).wrongMessage, wanted(3).wrongMessage, Edge::LeadingBlank,
                 step(5).wrongMessage},
        EdgeText{"Step22WrongLeadingBlank", step(22).wrongMessage, wanted(22).wrongMessage,
                 Edge::LeadingBlank, step(19).wrongMessage},
        EdgeText{"Step25WrongLeadingBlank", step(25).wrongMessage, wanted(25).wrongMessage,
                 Edge::LeadingBlank, step(5).wrongMessage},
        EdgeText{"Step5WrongNoBlank", step(5).wrongMessage, wanted(5).wrongMessage, Edge::NoBlank},
        EdgeText{"Step19WrongNoBlank", step(19).wrongMessage, wanted(19).wrongMessage, Edge::NoBlank},
        EdgeText{"Step5RightTrailingBlank", step(5).rightMessage, wanted(5).rightMessage,
                 Edge::TrailingBlank},
        EdgeText{"Step7RightTrailingBlank", step(7).rightMessage, wanted(7).rightMessage,
                 Edge::TrailingBlank},
        EdgeText{"Step27RightTrailingBlank", step(27).rightMessage, wanted(27).rightMessage,
                 Edge::TrailingBlank},
        EdgeText{"Step27WrongTrailingBlank", step(27).wrongMessage, wanted(27).wrongMessage,
                 Edge::TrailingBlank},
        EdgeText{"SubjunctivePassatoTrailingBlank", ExerciseScript::subjunctiveTenses().entries[2].caption,
                 expected::subjunctiveTenses[2].caption, Edge::TrailingBlank,
                 ExerciseScript::presentPastTenses().entries[1].caption},
        EdgeText{"PresentPastPassatoNoBlank", ExerciseScript::presentPastTenses().entries[1].caption,
                 expected::presentPastTenses[1].caption, Edge::NoBlank},
        EdgeText{"GerundioCapitalV", step(4).wrongMessage, wanted(4).wrongMessage, Edge::CapitalVedi},
        EdgeText{"InfinitoCapitalV", step(26).wrongMessage, wanted(26).wrongMessage, Edge::CapitalVedi},
        EdgeText{"ParticipioSmallV", step(18).wrongMessage, wanted(18).wrongMessage, Edge::SmallVedi}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTexts, OnlyStep6RightDiffersAmongMoodSteps)
{
    for (const CheckStep& s : ExerciseScript::steps()) {
        // Step 6 is left out because its trailing blank makes it unequal; its own row in EdgeTexts
        // covers it.
        if (s.stage == CheckStage::Mood && s.number != 6) {
            EXPECT_EQ(s.rightMessage, step(1).rightMessage)
                << "step " << s.number << ": every mood step's right message is step 1's (step 6's with a "
                << "trailing blank); change them all in " << program << " and " << copy
                << ", or this rule in " << rules;
        }
    }
}

// The number must be valid neither as a step nor as an item, since the test passes it to both
// lookups. 11 would not do: there is no item 11, but there is a step 11.
struct Outside {
    const char* name;
    int number;

    friend void PrintTo(const Outside& row, std::ostream* out) { *out << row.name; }
};

class LookupOutside : public ::testing::TestWithParam<Outside> {};

TEST_P(LookupOutside, FindsNothing)
{
    EXPECT_EQ(ExerciseScript::findStep(GetParam().number), nullptr);
    EXPECT_EQ(ExerciseScript::findItem(GetParam().number), nullptr);
}

// 0 and 28 lie just outside the steps 1 to 27. At the minimum of int, computing the index as
// number - 1 would overflow, so a lookup has to check the range before it subtracts.
INSTANTIATE_TEST_SUITE_P(Script, LookupOutside,
                         ::testing::Values(Outside{"IntMin", std::numeric_limits<int>::min()},
                                           Outside{"Int16Min", std::numeric_limits<std::int16_t>::min()},
                                           Outside{"MinusOne", -1}, Outside{"Zero", 0},
                                           Outside{"TwentyEight", 28},
                                           Outside{"Int16Max", std::numeric_limits<std::int16_t>::max()},
                                           Outside{"IntMax", std::numeric_limits<int>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptLookups, ItemsStopAtTenAndStepsAtTwentySeven)
{
    EXPECT_NE(ExerciseScript::findItem(10), nullptr);
    EXPECT_EQ(ExerciseScript::findItem(11), nullptr);
    EXPECT_NE(ExerciseScript::findStep(27), nullptr);
}

TEST(ScriptInvariants, StepsOfEachItemAreConsecutiveAndInStageOrder)
{
    // Carries the step number at which the following item must start, so a gap or an overlap
    // between items fails. Item 1 has three steps and moves it from 1 to 4.
    int next = 1;
    for (const ExerciseItem& item : ExerciseScript::items()) {
        SCOPED_TRACE(testing::Message() << "item " << item.number << " of itemTable in " << program
                                        << ", by a rule across its rows in " << rules);
        EXPECT_EQ(item.firstStep, next);
        // An item without a person box has no person step. Ten items with 27 steps in all means
        // seven items of three steps and three of two: 21 + 6 = 27.
        EXPECT_EQ(item.stepCount, item.personBox ? 3 : 2);
        for (int offset = 0; offset < item.stepCount; ++offset) {
            // A missing number gives an empty row here, so a wrong count shows up as failed
            // comparisons and not as a read through null.
            const CheckStep& s = step(item.firstStep + offset);
            EXPECT_EQ(s.item, item.number);
            // Relies on the enumerator order of CheckStage: offset 0 is Mood, 1 is Tense and 2 is
            // Person. Reordering the enumerators would fail this line although the script had not
            // changed.
            EXPECT_EQ(s.stage, static_cast<CheckStage>(offset));
        }
        next = item.firstStep + item.stepCount;
    }
    EXPECT_EQ(next - 1, static_cast<int>(ExerciseScript::steps().size()));
}

TEST(ScriptInvariants, EachStepExaminesItsItemsBoxForItsStage)
{
    for (const CheckStep& s : ExerciseScript::steps()) {
        SCOPED_TRACE(testing::Message() << "step " << s.number << " of stepTable in " << program
                                        << ", by a rule across its rows in " << rules);
        const ExerciseItem& item = *ExerciseScript::findItem(s.item);
        const auto role = boxRole(s.examinedBox);
        ASSERT_TRUE(role.has_value());
        EXPECT_EQ(role->stage, s.stage);
        switch (s.stage) {
        case CheckStage::Mood: EXPECT_EQ(s.examinedBox, item.moodBox); break;
        case CheckStage::Tense: EXPECT_EQ(s.examinedBox, item.tenseBox); break;
        case CheckStage::Person: EXPECT_EQ(s.examinedBox, item.personBox); break;
        }
        // Boxes 3, 13 and 14 belong to the mood and tense groups but are not the answer to any
        // step.
        EXPECT_NE(s.examinedBox, 3);
        EXPECT_NE(s.examinedBox, 13);
        EXPECT_NE(s.examinedBox, 14);
    }
}

TEST(ScriptInvariants, FollowUpsFitTheStage)
{
    // Declared outside the loop because it is set at a mood step and read at the tense step after
    // it. That works only while the steps stand in item and stage order.
    const TenseCaptionSet* opened = nullptr;
    for (const CheckStep& s : ExerciseScript::steps()) {
        SCOPED_TRACE(testing::Message() << "step " << s.number << " of stepTable in " << program
                                        << ", by a rule across its rows in " << rules);
        const bool last = s.number == static_cast<int>(ExerciseScript::steps().size());
        const ExerciseItem& item = *ExerciseScript::findItem(s.item);
        // The closing step is the tense step of a two-step item and the person step of a
        // three-step one.
        const bool closes = s.number == item.firstStep + item.stepCount - 1;
        // Comparing two conditions tests both directions: each mood step opens the tenses, and no
        // other step does. The tense step of a three-step item neither opens nor closes.
        EXPECT_EQ(s.followUp == FollowUpKind::OpenTenseGroup, s.stage == CheckStage::Mood);
        EXPECT_EQ(s.followUp == FollowUpKind::CloseItem, closes);
        EXPECT_EQ(s.tenseSet != nullptr, s.followUp == FollowUpKind::OpenTenseGroup);
        if (closes) {
            // This caption labels the next advance press, which after the final step gives the
            // grade and not another item.
            EXPECT_EQ(s.advanceCaption, last ? "VOTO" : "Prosegui");
        } else {
            EXPECT_EQ(s.advanceCaption, "");
        }
        if (s.stage == CheckStage::Mood) {
            opened = s.tenseSet;
        }
        if (s.stage == CheckStage::Tense) {
            ASSERT_NE(opened, nullptr);
            // The right tense must be among those the item's mood step opened, or the pupil would
            // have no captioned box for it.
            EXPECT_TRUE(std::any_of(opened->entries.begin(), opened->entries.end(),
                                    [&](const TenseCaption& entry) { return entry.box == s.examinedBox; }));
        }
        // The steps are listed by number, so a changed flag in the tables needs a change here too.
        EXPECT_EQ(s.focusFirst, s.number == 1 || s.number == 20 || s.number == 23);
    }
}

}  // namespace
}  // namespace tremolanda
