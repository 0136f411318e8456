/*
 * Checks the functions behind the result: the grade text and the picture for an error count, the
 * grade colour, and the 16-bit increment used for counting. Grades and pictures run from tables of
 * named rows, the name serving as both test name and printed value. Both tables include negative
 * counts and the limits of int16_t, far outside what a run of 27 steps gives, so the lookups must
 * have an answer there too.
 */
#include "counter.h"
#include "expected_tables.h"
#include "grading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tremolanda {
namespace {

constexpr std::int16_t int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t int16Max = std::numeric_limits<std::int16_t>::max();

struct GradeCase {
    const char* name;
    std::int16_t errors;
    std::string_view grade;

    // GoogleTest calls this to print the row, which would otherwise appear as raw bytes.
    friend void PrintTo(const GradeCase& row, std::ostream* out) { *out << row.name; }
};

class Grades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grades, FollowTheTableByExactCount)
{
    EXPECT_EQ(gradeText(GetParam().errors), GetParam().grade)
        << GetParam().errors << " errors: gradeTexts / lowestGrade in exercise/grading.h against grades / "
        << "lowestGrade in tests/shared/expected_tables.h";
}

// Each of the nine listed grades has a row, and -1 and 9 are the nearest counts outside the list.
// 27 is the total when every step is answered wrong.
INSTANTIATE_TEST_SUITE_P(
    Grading, Grades,
    ::testing::Values(GradeCase{"Int16Min", int16Min, expected::lowestGrade},
                      GradeCase{"MinusOne", -1, expected::lowestGrade},
                      GradeCase{"None", 0, expected::grades[0]}, GradeCase{"One", 1, expected::grades[1]},
                      GradeCase{"Two", 2, expected::grades[2]}, GradeCase{"Three", 3, expected::grades[3]},
                      GradeCase{"Four", 4, expected::grades[4]}, GradeCase{"Five", 5, expected::grades[5]},
                      GradeCase{"Six", 6, expected::grades[6]}, GradeCase{"Seven", 7, expected::grades[7]},
                      GradeCase{"Eight", 8, expected::grades[8]}, GradeCase{"Nine", 9, expected::lowestGrade},
                      GradeCase{"TwentySeven", 27, expected::lowestGrade},
                      GradeCase{"Int16Max", int16Max, expected::lowestGrade}),
    [](const auto& info) { return std::string(info.param.name); });

struct BracketCase {
    const char* name;
    std::int16_t errors;
    // Empty when the count belongs to no bracket and no picture is due.
    std::optional<std::int16_t> picture;

    friend void PrintTo(const BracketCase& row, std::ostream* out) { *out << row.name; }
};

class Brackets : public ::testing::TestWithParam<BracketCase> {};

TEST_P(Brackets, PictureAtTheEdges)
{
    EXPECT_EQ(bracketPicture(GetParam().errors), GetParam().picture)
        << GetParam().errors
        << " errors: brackets in exercise/grading.h against the edge rows of Brackets in "
        << "tests/exercise/grading_test.cpp and brackets in tests/shared/expected_tables.h";
}

// Both ends of each bracket are tried: 0 to 1, 2 to 4, 5 to 7, 8 to 11, 12 to 13 and 14 alone give
// pictures 1 to 6. Unlike the grade, the picture has no catch-all, so 15 gives none.
INSTANTIATE_TEST_SUITE_P(
    Grading, Brackets,
    ::testing::Values(BracketCase{"Int16Min", int16Min, std::nullopt},
                      BracketCase{"MinusOne", -1, std::nullopt}, BracketCase{"None", 0, 1},
                      BracketCase{"One", 1, 1}, BracketCase{"Two", 2, 2}, BracketCase{"Four", 4, 2},
                      BracketCase{"Five", 5, 3}, BracketCase{"Seven", 7, 3}, BracketCase{"Eight", 8, 4},
                      BracketCase{"Eleven", 11, 4}, BracketCase{"Twelve", 12, 5},
                      BracketCase{"Thirteen", 13, 5}, BracketCase{"Fourteen", 14, 6},
                      BracketCase{"Fifteen", 15, std::nullopt}, BracketCase{"TwentySeven", 27, std::nullopt},
                      BracketCase{"Int16Max", int16Max, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The parentheses around the Colour keep the preprocessor from splitting the macro argument at its
// commas.
TEST(Grading, GradeColourIsPureRed) { EXPECT_EQ(gradeColour, (Colour{255, 0, 0})); }

TEST(Counter, DetectsOverflowBeforeTheStore)
{
    EXPECT_EQ(incremented(int16Min), int16Min + 1);
    EXPECT_EQ(incremented(0), 1);
    EXPECT_EQ(incremented(int16Max - 1), int16Max);
    // 32767 + 1 does not fit in int16_t, so the result is empty instead of a wrapped value; 32766
    // still goes through.
    EXPECT_EQ(incremented(int16Max), std::nullopt);
}

}  // namespace
}  // namespace tremolanda
