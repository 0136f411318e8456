/*
 * Plays the drill up to a chosen step, ticks boxes, presses the check button once and compares the
 * resulting board calls, in order, with a hand-built list. The lists follow one pattern: a focus
 * call on some steps, the read of the examined box, the message, the new error count if the answer
 * was wrong, then the follow-up and the picture for the total. Small helpers build the follow-up
 * pieces and joined() strings them together. Each row also pins the check and error counters after
 * the press.
 */
#include "expected_tables.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace tremolanda::tests {
namespace {

// Steps count from 1, so step 27 is steps[26]; at() throws for a number outside 1 to 27 instead of
// reading past the table.
const expected::Step& wanted(int step) { return expected::steps.at(step - 1); }

// Given as the way to answer the earlier steps, this leaves their boxes unticked, so they count as
// errors.
Ticks nothingTicked(int /*step*/) { return {}; }

// The tense group opens its boxes first, then writes their captions.
std::vector<Call> opening(std::span<const expected::TenseEntry> set)
{
    std::vector<Call> calls;
    for (const expected::TenseEntry& entry : set) {
        calls.push_back(setEnabled(Check1(entry.box), true));
    }
    for (const expected::TenseEntry& entry : set) {
        calls.push_back(setCaption(Label3(entry.label), entry.caption));
    }
    return calls;
}

std::vector<Call> openingPersons()
{
    std::vector<Call> calls;
    // The boxes open in numeric order, not in the 24, 26, 25 order of the expected board table.
    for (const std::int16_t box : std::initializer_list<std::int16_t>{15, 16, 17, 24, 25, 26}) {
        calls.push_back(setEnabled(Check1(box), true));
    }
    return calls;
}

// The advance button is shown and enabled before its caption is written, and the check button is
// hidden last. The caption comes from the step's row: "Prosegui" for step 5, "VOTO" for step 27.
std::vector<Call> closing(int step)
{
    return {setVisible(Command1, true), setEnabled(Command1, true),
            setCaption(Command1, wanted(step).advanceCaption), setVisible(Command2, false)};
}

// Order within and between the parts is kept, since the test compares sequences.
std::vector<Call> joined(std::initializer_list<std::vector<Call>> parts)
{
    std::vector<Call> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct CheckCase {
    const char* name;
    int step;
    Answering before;  // how the earlier steps of the run were answered
    Ticks ticks;
    // A function, so the list is built when the test runs and not while the table of cases is
    // being set up.
    std::function<std::vector<Call>()> want;
    // Total for the whole run, so errors made in the steps before this one count too.
    int errorsAfter;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }
};

class CheckPress : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPress, MakesExactlyTheseCalls)
{
    const CheckCase& row = GetParam();
    Session session;
    // The ticks go on after the earlier steps have been played, and forget() follows both, so the
    // comparison starts with the press itself. The run leaves the check count at step - 1, which
    // the press raises to step.
    session.playUpTo({Button::Check, row.step}, row.before);
    session.tick(row.ticks);
    session.board.forget();
    session.drill.Command2_Click();

    EXPECT_EQ(session.board.calls(), row.want());
    EXPECT_EQ(session.drill.checkCount(), row.step);
    EXPECT_EQ(session.drill.errorCount(), row.errorsAfter);
}

// Step 4 examines box 6 alone, so ticking the other six moods as well still counts as right.
const Ticks allMoodBoxes{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};

INSTANTIATE_TEST_SUITE_P(
    Steps, CheckPress,
    ::testing::Values(
        CheckCase{"Step1RightFocusesThenOpensIndicative",
                  1,
                  examinedBoxTicked,
                  {{0, 1}},
                  [] {
                      // Step 1 has focusFirst set, so the focus call comes before the box is read.
                      // A right answer writes nothing to Text1, and a total of 0 shows picture 1.
                      return joined({{setFocus(Command2), getValue(Check1(0), 1),
                                      setCaption(Label30, wanted(1).rightMessage)},
                                     opening(expected::indicativeTenses),
                                     {setVisible(Image(1), true)}});
                  },
                  0},
        CheckCase{"Step1GreyBoxIsWrong",
                  1,
                  examinedBoxTicked,
                  {{0, 2}},
                  [] {
                      // A box value of 2 is not taken as a tick. The new count goes to Text1 after
                      // the message, and one error still falls in the first picture bracket.
                      return joined({{setFocus(Command2), getValue(Check1(0), 2),
                                      setCaption(Label30, wanted(1).wrongMessage), setText(Text1, "1")},
                                     opening(expected::indicativeTenses),
                                     {setVisible(Image(1), true)}});
                  },
                  1},
        CheckCase{"Step2WrongStillOpensPersons",
                  2,
                  examinedBoxTicked,
                  {},
                  [] {
                      return joined({{getValue(Check1(11), 0), setCaption(Label30, wanted(2).wrongMessage),
                                      setText(Text1, "1")},
                                     openingPersons(),
                                     {setVisible(Image(1), true)}});
                  },
                  1},
        CheckCase{"Step2SecondErrorAddsImage2",
                  2,
                  nothingTicked,
                  {},
                  [] {
                      // Step 1 was left unticked too, so this is the second error, and totals from
                      // 2 to 4 show picture 2.
                      return joined({{getValue(Check1(11), 0), setCaption(Label30, wanted(2).wrongMessage),
                                      setText(Text1, "2")},
                                     openingPersons(),
                                     {setVisible(Image(2), true)}});
                  },
                  2},
        CheckCase{"Step4AllMoodsTickedOpensPresentPast", 4, examinedBoxTicked, allMoodBoxes,
                  [] {
                      return joined({{getValue(Check1(6), 1), setCaption(Label30, wanted(4).rightMessage)},
                                     opening(expected::presentPastTenses),
                                     {setVisible(Image(1), true)}});
                  },
                  0},
        CheckCase{"Step5RightClosesItem",
                  5,
                  examinedBoxTicked,
                  {{7, 1}},
                  [] {
                      return joined({{getValue(Check1(7), 1), setCaption(Label30, wanted(5).rightMessage)},
                                     closing(5),
                                     {setVisible(Image(1), true)}});
                  },
                  0},
        CheckCase{"Step6OtherMoodTickedIsWrong",
                  6,
                  examinedBoxTicked,
                  {{0, 1}},
                  [] {
                      // Box 0 is ticked but box 1 is the one read, so the answer comes back as 0.
                      return joined({{getValue(Check1(1), 0), setCaption(Label30, wanted(6).wrongMessage),
                                      setText(Text1, "1")},
                                     opening(expected::subjunctiveTenses),
                                     {setVisible(Image(1), true)}});
                  },
                  1},
        CheckCase{"Step8ThirdPluralIsBox25",
                  8,
                  examinedBoxTicked,
                  {{25, 1}},
                  [] {
                      return joined({{getValue(Check1(25), 1), setCaption(Label30, wanted(8).rightMessage)},
                                     closing(8),
                                     {setVisible(Image(1), true)}});
                  },
                  0},
        CheckCase{"Step20FocusesFirst",
                  20,
                  examinedBoxTicked,
                  {{0, 1}},
                  [] {
                      return joined({{setFocus(Command2), getValue(Check1(0), 1),
                                      setCaption(Label30, wanted(20).rightMessage)},
                                     opening(expected::indicativeTenses),
                                     {setVisible(Image(1), true)}});
                  },
                  0},
        CheckCase{"Step22SecondPluralIsBox26",
                  22,
                  examinedBoxTicked,
                  {{25, 1}},
                  [] {
                      // Box 25 is the third plural; the second plural is box 26, which reads 0
                      // here.
                      return joined({{getValue(Check1(26), 0), setCaption(Label30, wanted(22).wrongMessage),
                                      setText(Text1, "1")},
                                     closing(22),
                                     {setVisible(Image(1), true)}});
                  },
                  1},
        CheckCase{"Step27WrongClosesWithVoto",
                  27,
                  examinedBoxTicked,
                  {},
                  [] {
                      return joined({{getValue(Check1(11), 0), setCaption(Label30, wanted(27).wrongMessage),
                                      setText(Text1, "1")},
                                     closing(27),
                                     {setVisible(Image(1), true)}});
                  },
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tremolanda::tests
