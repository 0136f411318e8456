#include "program.h"

#include "desktop/event_loop.h"
#include "forms/exercise_warm_up.h"
#include "forms/form2.h"

#include <QApplication>

namespace tremolanda {
namespace {

// The run's objects, made in this order and gone in the reverse one.
struct Run final : Kept {
    explicit Run(std::unique_ptr<Kept> toolkit) : toolkit(std::move(toolkit)) {}

    std::unique_ptr<Kept> toolkit;
    Form2 title;
    ExerciseWarmUp warmUp{title};
};

}  // namespace

int runProgram(std::unique_ptr<Kept> toolkit)
{
    auto run = std::make_unique<Run>(std::move(toolkit));
    // Ends the run even while a hidden window is left: the title window after "ENTRA".
    QObject::connect(&run->title, &Form2::runEnded, qApp, &endRun);
    // Not show(): in the browser that makes every window fill the page.
    run->title.showNormal();
    return runEventLoop(std::move(run));
}

}  // namespace tremolanda
