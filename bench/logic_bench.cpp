#include "board_view.h"
#include "drill.h"
#include "script.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace tremolanda;

// A window that does nothing; box reads follow the pattern ('1' ticked), round and round.
class NullBoard final : public BoardView {
public:
    explicit NullBoard(std::string_view ticks) : ticks_(ticks) {}

    void SetCaption(Control /*control*/, std::string_view /*text*/) override {}
    void SetText(Control /*control*/, std::string_view /*text*/) override {}
    void SetForeColor(Control /*control*/, Colour /*colour*/) override {}
    void SetValue(Control /*box*/, std::int16_t /*value*/) override {}
    std::int16_t GetValue(Control /*box*/) override
    {
        const bool ticked = ticks_[read_] == '1';
        read_ = (read_ + 1) % ticks_.size();
        return ticked ? 1 : 0;
    }
    void SetEnabled(Control /*control*/, bool /*enabled*/) override {}
    void SetVisible(Control /*control*/, bool /*visible*/) override {}
    void SetFocus(Control /*control*/) override {}

private:
    std::string_view ticks_;
    std::size_t read_ = 0;
};

// One whole run in the pupil's order: each item's advance press and then its check presses,
// then the advance press that gives the grade: 11 + 27 presses.
void wholeRun(benchmark::State& state, std::string_view ticks)
{
    NullBoard board(ticks);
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

void WholeRunAllRight(benchmark::State& state) { wholeRun(state, "1"); }
// Two right answers in three: nine errors, each written out as a count.
void WholeRunOneWrongInThree(benchmark::State& state) { wholeRun(state, "110"); }

}  // namespace

BENCHMARK(WholeRunAllRight);
BENCHMARK(WholeRunOneWrongInThree);

BENCHMARK_MAIN();
