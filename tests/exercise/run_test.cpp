/*
 * Plays the drill through a Session, whose recording board keeps the calls made and the resulting
 * window state, and compares both with the expected tables. Whole runs go press by press in the
 * order runOrder() gives, under three ways of answering, and end on the grade. Further suites take
 * one counter to its 16-bit limit and break single presses at a chosen window call. Tests that
 * compare exact call lists first clear the record with forget(), so that only the press under
 * study is in it.
 */
#include "expected_tables.h"
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tremolanda::tests {
namespace {

constexpr std::array<std::int16_t, 21> boxIndices{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                  11, 12, 13, 14, 15, 16, 17, 24, 25, 26};
// The last label is 15, not 14, so a plain loop from 7 to 14 would miss it and ask for a label
// outside the group.
constexpr std::array<std::int16_t, 8> tenseLabelIndices{7, 8, 9, 10, 11, 12, 13, 15};
constexpr Colour red{255, 0, 0};

Ticks nothingTicked(int /*step*/) { return {}; }

// Right except: a grey box at step 3, every mood ticked at step 4, the wrong mood alone at
// step 9, nothing at steps 13 and 27, and box 25 (third plural) at steps 8 and 22.
Ticks mixedAnswers(int step)
{
    // Only the examined box decides, and only the value 1 counts as ticked. So step 3 is wrong
    // with a box at 2, while step 4 is right with all seven mood boxes at 1, and step 25 is right
    // with two boxes ticked. Box 25 is right at step 8 but wrong at step 22. That leaves 3, 9, 13,
    // 22 and 27 as the wrong steps, the list in the mixed RunCase.
    static const std::map<int, Ticks> departures{
        {3, {{24, 2}}},
        {4, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {8, {{25, 1}}},
        {9, {{1, 1}}},
        {13, {}},
        {22, {{25, 1}}},
        {25, {{24, 1}, {26, 1}}},
        {27, {}},
    };
    const auto found = departures.find(step);
    return found == departures.end() ? examinedBoxTicked(step) : found->second;
}

// One way of answering the run, with the outcome it must lead to. wrongSteps must name exactly the
// steps that answering gets wrong, since its size is the expected error total; grade,
// picturesShown and lastBracket follow from that total.
struct RunCase {
    const char* name;
    Answering answering;
    std::set<int> wrongSteps;
    std::string_view grade;
    int picturesShown;  // Image1 up to this one are visible at the end
    std::optional<std::int16_t> lastBracket;  // the picture a later check press shows again

    friend void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }
};

std::set<int> allSteps()
{
    std::set<int> steps;
    for (const expected::Step& step : expected::steps) {
        steps.insert(step.number);
    }
    return steps;
}

class WholeRun : public ::testing::TestWithParam<RunCase> {
protected:
    // State after an advance press that opens an item: only the mood boxes 0 to 6 are enabled, and
    // the tense captions are blank until a check press writes them. Item numbers start at 1, table
    // indices at 0.
    static void expectBoardReadyForMood(const RecordingBoard& board, int item)
    {
        EXPECT_EQ(board.text(Label2), expected::items.at(item - 1).verb);
        EXPECT_EQ(board.text(Label30), item == 1 ? expected::firstInstruction : "");
        for (const std::int16_t box : boxIndices) {
            EXPECT_EQ(board.value(Check1(box)), 0) << "Check1(" << box << ")";
            EXPECT_EQ(board.enabled(Check1(box)), box <= 6) << "Check1(" << box << ")";
        }
        for (const std::int16_t label : tenseLabelIndices) {
            EXPECT_EQ(board.text(Label3(label)), "") << "Label3(" << label << ")";
        }
        EXPECT_FALSE(board.visible(Command1));
        EXPECT_TRUE(board.visible(Command2));
        EXPECT_TRUE(board.enabled(Command2));
    }

    // Plays the whole run, checking the board after every press.
    static void playWholeRun(Session& session, const RunCase& row)
    {
        int errors = 0;
        for (const Press next : runOrder()) {
            SCOPED_TRACE(testing::Message()
                         << (next.button == Button::Advance ? "advance " : "check ") << next.number);
            session.play(next, row.answering);
            const RecordingBoard& board = session.board;
            // Advance press 11 gives the grade and opens no item, so it enters neither branch and
            // is left to the caller to check.
            if (next.button == Button::Advance && next.number <= 10) {
                expectBoardReadyForMood(board, next.number);
                continue;
            }
            if (next.button == Button::Check) {
                const expected::Step& step = expected::steps.at(next.number - 1);
                const bool wrong = row.wrongSteps.contains(next.number);
                errors += wrong ? 1 : 0;
                EXPECT_EQ(board.text(Label30), wrong ? step.wrongMessage : step.rightMessage);
                EXPECT_EQ(session.drill.errorCount(), errors);
                EXPECT_EQ(board.text(Text1), errors == 0 ? "" : std::to_string(errors));
                EXPECT_TRUE(board.visible(Image(1)));
                // Exactly one button shows after a check: Command1 once the item is closed,
                // Command2 while it has steps left.
                const bool closed = step.followUp == FollowUpKind::CloseItem;
                EXPECT_EQ(board.visible(Command1), closed);
                EXPECT_EQ(board.visible(Command2), !closed);
                if (closed) {
                    EXPECT_TRUE(board.enabled(Command1));
                    EXPECT_EQ(board.text(Command1), step.advanceCaption);
                }
            }
        }
    }
};

TEST_P(WholeRun, EndsWithTheGradeForItsErrors)
{
    const RunCase& row = GetParam();
    Session session;
    playWholeRun(session, row);

    const RecordingBoard& board = session.board;
    const auto errors = static_cast<int>(row.wrongSteps.size());
    EXPECT_EQ(session.drill.advanceCount(), 11);
    EXPECT_EQ(session.drill.checkCount(), 27);
    EXPECT_EQ(session.drill.errorCount(), errors);
    EXPECT_EQ(board.text(Label30), row.grade);
    EXPECT_EQ(board.foreColour(Label30), red);
    EXPECT_EQ(board.text(Text1), errors == 0 ? "" : std::to_string(errors));
    EXPECT_EQ(board.text(Label2), expected::items.back().verb);
    EXPECT_TRUE(board.visible(Command1));
    EXPECT_EQ(board.text(Command1), expected::steps.back().advanceCaption);
    EXPECT_FALSE(board.visible(Command2));
    for (std::int16_t picture = 1; picture <= 6; ++picture) {
        EXPECT_EQ(board.visible(Image(picture)), picture <= row.picturesShown) << "Image" << picture;
    }
    // Clearing Text1 is also a SetText call, so empty texts are left out; what remains must be one
    // write for each wrong answer.
    const auto isCountWritten = [](const Call& call) {
        return call.operation == Operation::SetText && call.argument != Call::Argument{std::string{}};
    };
    EXPECT_EQ(std::count_if(board.calls().begin(), board.calls().end(), isCountWritten), errors);
    // The end state would not reveal a picture that was hidden and then shown again, so the whole
    // record is searched.
    EXPECT_FALSE(std::any_of(board.calls().begin(), board.calls().end(), [](const Call& call) {
        return call.operation == Operation::SetVisible && call.control.kind == ControlKind::Image
            && call.argument == Call::Argument{false};
    }));
}

TEST_P(WholeRun, PressesPastTheScriptOnlyShowTheBracketAgain)
{
    const RunCase& row = GetParam();
    Session session;
    playWholeRun(session, row);

    // The counters still go up past the script, to 12, 13 and 14 for Command1 and 28, 29 and 30
    // for Command2, though no item or step has these numbers. Command1 makes no window call there,
    // so the record is still empty when Command2 is clicked and needs no second forget().
    for (int extra = 1; extra <= 3; ++extra) {
        session.board.forget();
        session.drill.Command1_Click();
        EXPECT_EQ(session.board.calls(), std::vector<Call>{});
        EXPECT_EQ(session.drill.advanceCount(), 11 + extra);

        session.drill.Command2_Click();
        std::vector<Call> want;
        if (row.lastBracket) {
            want.push_back(setVisible(Image(*row.lastBracket), true));
        }
        EXPECT_EQ(session.board.calls(), want);
        EXPECT_EQ(session.drill.checkCount(), 27 + extra);
        EXPECT_EQ(session.drill.errorCount(), static_cast<int>(row.wrongSteps.size()));
    }
}

// The rows cover no errors, five errors and the full 27. The first two totals fall in a bracket
// whose picture a later check press repeats; 27 falls in none, hence its empty last field.
INSTANTIATE_TEST_SUITE_P(
    Runs, WholeRun,
    ::testing::Values(RunCase{"EveryAnswerRight", examinedBoxTicked, {}, expected::grades[0], 1, 1},
                      RunCase{"EveryAnswerWrong", nothingTicked, allSteps(), expected::lowestGrade, 6,
                              std::nullopt},
                      RunCase{"MixedWithCrossedPluralsAndGreyBox",
                              mixedAnswers,
                              {3, 9, 13, 22, 27},
                              expected::grades[5],
                              3,
                              3}),
    [](const auto& info) { return std::string(info.param.name); });

class CounterOverflow : public ::testing::TestWithParam<Button> {};

std::int16_t counterOf(const Drill& drill, Button button)
{
    return button == Button::Advance ? drill.advanceCount() : drill.checkCount();
}

// A press at 32767 must be refused before it has any effect: the counter does not wrap to a
// negative number, no window call is made and no exception leaves the click.
TEST_P(CounterOverflow, PressPast32767IsNotCountedAndDoesNothing)
{
    const Button button = GetParam();
    const Button other = button == Button::Advance ? Button::Check : Button::Advance;
    constexpr std::int16_t limit = std::numeric_limits<std::int16_t>::max();
    Session session;
    // Every answer right keeps the error count in the first bracket, which a press would show.
    for (const std::int16_t box : boxIndices) {
        session.board.preset(Check1(box), 1);
    }
    for (int n = 0; n < limit; ++n) {
        press(session.drill, button);
    }
    ASSERT_EQ(counterOf(session.drill, button), limit);
    const std::int16_t errors = session.drill.errorCount();

    for (int again = 0; again < 2; ++again) {
        session.board.forget();
        EXPECT_NO_THROW(press(session.drill, button));
        EXPECT_EQ(session.board.calls(), std::vector<Call>{});
        EXPECT_EQ(counterOf(session.drill, button), limit);
        EXPECT_EQ(session.drill.errorCount(), errors);
    }

    // The other button still starts from its first press.
    session.board.forget();
    press(session.drill, other);
    EXPECT_EQ(counterOf(session.drill, other), 1);
    ASSERT_FALSE(session.board.calls().empty());
    EXPECT_EQ(session.board.calls().front(),
              other == Button::Check ? setFocus(Command2) : setText(Text1, ""));
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterOverflow, ::testing::Values(Button::Advance, Button::Check),
                         [](const auto& info) {
                             return info.param == Button::Advance ? "Advance" : "Check";
                         });

// errorsAfter includes the steps before the target. They are all wrong, so the advance to item 2
// already stands at 3 errors and the grade press at 27.
struct FailureCase {
    const char* name;
    Press target;
    int failingCall;  // 1 for the press's first call
    int errorsAfter;

    friend void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }
};

class FailingCall : public ::testing::TestWithParam<FailureCase> {};

// Every earlier step is answered wrong, so check presses write the error count too.
TEST_P(FailingCall, EndsThePressThereWithTheCounterStored)
{
    const FailureCase& row = GetParam();
    // This session makes the same press without a failure, to learn the full list of calls that
    // the failing session must match up to the break.
    Session reference;
    reference.playUpTo(row.target, nothingTicked);
    reference.board.forget();
    press(reference.drill, row.target.button);
    const std::vector<Call>& whole = reference.board.calls();
    ASSERT_LE(row.failingCall, static_cast<int>(whole.size()));

    Session session;
    session.playUpTo(row.target, nothingTicked);
    session.board.forget();
    // Set after playUpTo() and forget(), so that call 1 is the first call of the target press and
    // not of an earlier one.
    session.board.failAtCall(row.failingCall);
    EXPECT_THROW(press(session.drill, row.target.button), BoardFailure);

    // The failing call itself is not recorded: with failingCall 5 the record holds the first 4
    // calls.
    const std::vector<Call> made(whole.begin(), whole.begin() + row.failingCall - 1);
    EXPECT_EQ(session.board.calls(), made);
    // Rows that fail at call 1 expect this too, so the counter has to be stored before the press
    // touches the window.
    EXPECT_EQ(counterOf(session.drill, row.target.button), row.target.number);
    EXPECT_EQ(session.drill.errorCount(), row.errorsAfter);

    // The next press of the same button is counted as the next one.
    session.board.forget();
    press(session.drill, row.target.button);
    EXPECT_EQ(counterOf(session.drill, row.target.button), row.target.number + 1);
}

// The check rows fix the order inside a wrong answer: focus, reading the box, the message, then
// the count, then its text. A failure at call 3 therefore leaves 0 errors and one at call 4 leaves
// 1. Check 3 ends with 3: two from the earlier steps and its own.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCall,
    ::testing::Values(FailureCase{"FirstItemAtFirstCall", {Button::Advance, 1}, 1, 0},
                      FailureCase{"FirstItemAmongMoodBoxes", {Button::Advance, 1}, 5, 0},
                      FailureCase{"FirstItemAtLastCall", {Button::Advance, 1}, 14, 0},
                      FailureCase{"LaterItemAtFirstCall", {Button::Advance, 2}, 1, 3},
                      FailureCase{"LaterItemWhileUnticking", {Button::Advance, 2}, 10, 3},
                      FailureCase{"LaterItemAtLastCall", {Button::Advance, 2}, 61, 3},
                      FailureCase{"GradeAtColour", {Button::Advance, 11}, 1, 27},
                      FailureCase{"GradeAtCaption", {Button::Advance, 11}, 2, 27},
                      FailureCase{"CheckAtFocus", {Button::Check, 1}, 1, 0},
                      FailureCase{"CheckAtReadingTheBox", {Button::Check, 1}, 2, 0},
                      FailureCase{"CheckAtWrongMessageBeforeCounting", {Button::Check, 1}, 3, 0},
                      FailureCase{"CheckAtErrorTextAfterCounting", {Button::Check, 1}, 4, 1},
                      FailureCase{"CheckWhileOpeningTenses", {Button::Check, 1}, 9, 1},
                      FailureCase{"CheckAtPicture", {Button::Check, 1}, 20, 1},
                      FailureCase{"CheckWhileClosingItem", {Button::Check, 3}, 6, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tremolanda::tests
