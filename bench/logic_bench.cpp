#include "board_view.h"
#include "drill.h"
#include "script.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace tremolanda;

// A window that does nothing; every box reads as the pattern says, round and round.
class NullBoard final : public BoardView {
public:
    explicit NullBoard(std::uint32_t tickPattern, int patternLength)
        : pattern_(tickPattern), length_(patternLength)
    {
    }

    void SetCaption(Control /*control*/, std::string_view /*text*/) override {}
    void SetText(Control /*control*/, std::string_view /*text*/) override {}
    void SetForeColor(Control /*control*/, Colour /*colour*/) override {}
    void SetValue(Control /*box*/, std::int16_t /*value*/) override {}
    std::int16_t GetValue(Control /*box*/) override
    {
        const auto ticked = (pattern_ >> read_) & 1U;
        read_ = (read_ + 1) % length_;
        return static_cast<std::int16_t>(ticked);
    }
    void SetEnabled(Control /*control*/, bool /*enabled*/) override {}
    void SetVisible(Control /*control*/, bool /*visible*/) override {}
    void SetFocus(Control /*control*/) override {}

private:
    std::uint32_t pattern_;
    int length_;
    int read_ = 0;
};

// One whole run in the pupil's order: each item's advance press and then its check presses,
// then the advance press that gives the grade: 11 + 27 presses.
void wholeRun(benchmark::State& state, std::uint32_t tickPattern, int patternLength)
{
    NullBoard board(tickPattern, patternLength);
    for (auto _ : state) {
        Drill drill(board);
        for (const ExerciseItem& item : ExerciseScript::items()) {
            drill.Command1_Click();
            for (int step = 0; step < item.stepCount; ++step) {
                drill.Command2_Click();
            }
        }
        drill.Command1_Click();
        benchmark::DoNotOptimize(drill.errorCount());
    }
    state.SetItemsProcessed(state.iterations() * 38);
}

void WholeRunAllRight(benchmark::State& state) { wholeRun(state, 1U, 1); }
// Two right answers in three: nine errors, each written out as a count.
void WholeRunOneWrongInThree(benchmark::State& state) { wholeRun(state, 0b011U, 3); }

}  // namespace

BENCHMARK(WholeRunAllRight);
BENCHMARK(WholeRunOneWrongInThree);

BENCHMARK_MAIN();
