/*
 * Presses the advance button once from a prepared point in the drill and compares the board calls,
 * in order, with a list built by hand. The first press starts from a fresh session, presses 2 to
 * 10 share one parameterised test, and press 11, which comes after the last item and gives the
 * grade, has its own. For the later presses playUpTo() stops just before the one under test and
 * forget() drops what that run recorded.
 */
#include "expected_tables.h"
#include "session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tremolanda::tests {
namespace {

constexpr std::array<std::int16_t, 7> moodIndices{0, 1, 2, 3, 4, 5, 6};
constexpr std::array<std::int16_t, 21> boxIndices{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                  11, 12, 13, 14, 15, 16, 17, 24, 25, 26};
// Box 14 has its caption on label 15, so the list jumps from 13 to 15.
constexpr std::array<std::int16_t, 8> tenseLabelIndices{7, 8, 9, 10, 11, 12, 13, 15};

TEST(AdvancePress, FirstItemOpensTheMoodBoxesOnly)
{
    Session session;
    session.drill.Command1_Click();

    std::vector<Call> want{setText(Text1, ""), setCaption(Label2, expected::items[0].verb)};
    for (const std::int16_t box : moodIndices) {
        want.push_back(setEnabled(Check1(box), true));
    }
    want.insert(want.end(),
                {setEnabled(Command1, false), setVisible(Command1, false), setVisible(Command2, true),
                 setEnabled(Command2, true), setCaption(Label30, expected::firstInstruction)});
    EXPECT_EQ(session.board.calls(), want);
    EXPECT_EQ(session.drill.advanceCount(), 1);
}

class LaterItemPress : public ::testing::TestWithParam<int> {};

TEST_P(LaterItemPress, ResetsTheWholeBoardForTheMoodStage)
{
    const int item = GetParam();
    Session session;
    session.playUpTo({Button::Advance, item});
    session.board.forget();
    session.drill.Command1_Click();

    std::vector<Call> want{setCaption(Label30, ""), setCaption(Label2, expected::items.at(item - 1).verb)};
    for (const std::int16_t box : boxIndices) {
        want.push_back(setValue(Check1(box), 0));
    }
    // All 21 boxes are disabled before the seven mood boxes are enabled; the other order would
    // leave the mood boxes shut.
    for (const std::int16_t box : boxIndices) {
        want.push_back(setEnabled(Check1(box), false));
    }
    for (const std::int16_t box : moodIndices) {
        want.push_back(setEnabled(Check1(box), true));
    }
    want.insert(want.end(), {setVisible(Command1, false), setVisible(Command2, true)});
    for (const std::int16_t label : tenseLabelIndices) {
        want.push_back(setCaption(Label3(label), ""));
    }
    EXPECT_EQ(session.board.calls(), want);
    EXPECT_EQ(session.drill.advanceCount(), item);
}

// Range() leaves out its upper bound, so this runs items 2 to 10.
INSTANTIATE_TEST_SUITE_P(Items, LaterItemPress, ::testing::Range(2, 11),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });

TEST(AdvancePress, EleventhWritesTheGradeInRed)
{
    Session session;
    session.playUpTo({Button::Advance, 11});
    session.board.forget();
    session.drill.Command1_Click();

    // grades[0] is due because the run up to here is played without an error.
    const std::vector<Call> want{setForeColor(Label30, Colour{255, 0, 0}),
                                 setCaption(Label30, expected::grades[0])};
    EXPECT_EQ(session.board.calls(), want);
    EXPECT_EQ(session.drill.advanceCount(), 11);
}

}  // namespace
}  // namespace tremolanda::tests
