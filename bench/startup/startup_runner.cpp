// Starts the real program and the bare window alternately with the paint probe preloaded, and
// prints the medians as a Markdown table.
// Usage: startup_runner PROBE RUNS PROGRAM BARE_WINDOW BARE_TEXT_WINDOW [EARLIER_PROGRAM]
// The platform is whatever QT_QPA_PLATFORM and DISPLAY say in the caller's environment.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The probe reads the same system-wide clock in the child process, so its timestamps can be
// subtracted from the ones taken here.
long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// What one child process yielded. The notes mix two kinds of value: first_paint, next_paint and
// enter are clock readings, while the press and handler keys hold durations. A multimap is needed
// because a "press" run writes those duration keys many times.
struct Run {
    long long startNs = 0;
    long long exitNs = 0;
    long peakRssKiB = 0;
    std::multimap<std::string, long long> notes;  // what the probe wrote

    // Meant for keys written once per run. A missing key throws, so a window that never painted
    // cannot enter the medians as a zero.
    long long note(const std::string& key) const
    {
        const auto found = notes.find(key);
        if (found == notes.end()) {
            throw std::runtime_error("the probe did not report " + key);
        }
        return found->second;
    }
};

// Runs one program to its end under the probe and gathers its figures. The path of the temporary
// report file is handed over in the environment, and the file is read only after the child has
// exited, when the probe's output is complete.
Run runOnce(const std::string& probe, const std::string& program, const char* scenario)
{
    char reportPath[] = "/tmp/paint_probe_XXXXXX";
    const int reportFd = mkstemp(reportPath);
    if (reportFd < 0) {
        throw std::runtime_error("cannot make a report file");
    }
    // mkstemp has created the file and filled in its name; the probe reopens it by that name, so
    // this descriptor is not needed.
    close(reportFd);

    Run run;
    // Taken before fork, so the start-up figures include creating the process, loading the program
    // and linking its libraries.
    run.startNs = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("PAINT_PROBE_REPORT", reportPath, 1);
        setenv("PAINT_PROBE_SCENARIO", scenario, 1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // The pending alarm survives execl, and SIGALRM's default action ends the process.
        alarm(60);  // a run that stalls is killed, and reported as unclean
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit leaves the stdio buffers copied from the parent
        // unflushed, and the parent sees 127 as an unclean exit.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the resource usage of this one child, so the peak memory of earlier runs does
    // not mix in.
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        throw std::runtime_error("cannot run " + program);
    }
    run.exitNs = nowNs();
    // Linux gives ru_maxrss in KiB.
    run.peakRssKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not exit cleanly");
    }
    std::ifstream report(reportPath);
    std::string key;
    long long value = 0;
    while (report >> key >> value) {
        run.notes.emplace(key, value);
    }
    unlink(reportPath);
    return run;
}

// Takes a copy because it sorts; the caller's figures keep their run order. An even count averages
// the middle two: 4, 1, 3, 2 gives 2.5. An empty list throws, which is also how a run count of
// zero ends.
double median(std::vector<double> values)
{
    if (values.empty()) {
        throw std::runtime_error("no values");
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double ms(long long ns) { return static_cast<double>(ns) / 1e6; }

// The probe presses "ENTRA" this long after the title window's first paint.
constexpr int enterDelayMs = 250;

// What the program aims for on each platform; a window system that copies each frame to a
// server leaves less for the program to lose against the bare window.
struct Goals {
    // The first two are upper limits on ratios of medians, the third is a difference in MiB, and
    // the rest are times. They are printed beside the results and do not affect the exit status.
    double againstBare;
    double againstText;
    double rssOverBareMiB;
    double enterMs;
    double advanceMs;
    double checkMs;
};

// Only the exact name "offscreen" gets the looser ratios; an unset variable (null) or another name
// gets the stricter pair. The remaining four goals are the same in both.
Goals goalsFor(const char* platform)
{
    const bool offscreen = platform != nullptr && std::string_view(platform) == "offscreen";
    return offscreen ? Goals{1.5, 1.05, 3, 8, 0.3, 0.25} : Goals{1.15, 1.00, 3, 8, 0.3, 0.25};
}

struct StartFigures {
    std::vector<double> firstPaintMs, exitMs, peakRssMiB;
};

// Turns the clock readings of one "start" run into times since its launch, and KiB into MiB.
void addStart(StartFigures& figures, const Run& run)
{
    figures.firstPaintMs.push_back(ms(run.note("first_paint") - run.startNs));
    figures.exitMs.push_back(ms(run.exitNs - run.startNs));
    figures.peakRssMiB.push_back(static_cast<double>(run.peakRssKiB) / 1024.0);
}

// "ENTRA" and the presses of whole runs.
struct RunFigures {
    std::vector<double> enterMs, advanceMs, checkMs, advanceHandlerMs, checkHandlerMs;
};

// Starts the program twice. The "enter" run gives one time, the difference of two probe readings;
// the "press" run gives one duration per press, so the press medians are taken over presses, not
// over runs.
void addRun(RunFigures& figures, const std::string& probe, const std::string& program)
{
    const Run entered = runOnce(probe, program, "enter");
    figures.enterMs.push_back(ms(entered.note("next_paint") - entered.note("enter")));
    const Run pressed = runOnce(probe, program, "press");
    const auto collect = [&pressed](const char* key, std::vector<double>& into) {
        // A key that is absent gives an empty range and adds nothing; if no run supplies it,
        // median throws later.
        const auto [from, to] = pressed.notes.equal_range(key);
        for (auto it = from; it != to; ++it) {
            into.push_back(ms(it->second));
        }
    };
    collect("advance_press", figures.advanceMs);
    collect("check_press", figures.checkMs);
    collect("advance_handler", figures.advanceHandlerMs);
    collect("check_handler", figures.checkHandlerMs);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s PROBE RUNS PROGRAM BARE_WINDOW BARE_TEXT_WINDOW [EARLIER_PROGRAM]\n",
                     argv[0]);
        return 2;
    }
    const std::string probe = argv[1];
    // Text that is not a number becomes 0, so the timed loops are skipped and median throws.
    const int runs = std::atoi(argv[2]);
    const std::string program = argv[3];
    const std::string bare = argv[4];
    const std::string bareText = argv[5];
    // An earlier build of the program, measured alternately with the others, to show a change.
    const std::string earlier = argc == 7 ? argv[6] : "";

    try {
        // One untimed run of each, so that all start from a warm page cache.
        for (const std::string& each : {program, bare, bareText, earlier}) {
            if (!each.empty()) {
                runOnce(probe, each, "start");
            }
        }
        StartFigures ours, floor, textFloor, before;
        // Alternating the programs within each round spreads slow changes in machine load over all
        // of them.
        for (int i = 0; i < runs; ++i) {
            addStart(ours, runOnce(probe, program, "start"));
            addStart(floor, runOnce(probe, bare, "start"));
            addStart(textFloor, runOnce(probe, bareText, "start"));
            if (!earlier.empty()) {
                addStart(before, runOnce(probe, earlier, "start"));
            }
        }
        // The bare windows are left out here, as they have no "ENTRA" button to press.
        RunFigures now, then;
        for (int i = 0; i < runs; ++i) {
            addRun(now, probe, program);
            if (!earlier.empty()) {
                addRun(then, probe, earlier);
            }
        }

        const Goals goals = goalsFor(std::getenv("QT_QPA_PLATFORM"));
        // Prints the medians and how many times slower the first is: 120 ms against 100 ms shows
        // as 1.20×.
        const auto ratioRow = [](const char* what, const std::vector<double>& a, const std::vector<double>& b,
                                 const std::vector<double>& c, double bareGoal, double textGoal) {
            const double x = median(a), y = median(b), z = median(c);
            std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | **%.2f×** (≤ %.2f×) | **%.2f×** (≤ %.2f×) |\n",
                        what, x, y, z, x / y, bareGoal, x / z, textGoal);
        };
        std::printf(
            "| median of %d runs | tremolanda | bare window | bare window with text | against bare (goal) "
            "| against text (goal) |\n",
            runs);
        std::printf("|---|---|---|---|---|---|\n");
        ratioRow("process start → title window painted", ours.firstPaintMs, floor.firstPaintMs,
                 textFloor.firstPaintMs, goals.againstBare, goals.againstText);
        if (!earlier.empty()) {
            ratioRow("the same, earlier build", before.firstPaintMs, floor.firstPaintMs,
                     textFloor.firstPaintMs, goals.againstBare, goals.againstText);
        }
        const double rss = median(ours.peakRssMiB), bareRss = median(floor.peakRssMiB),
                     textRss = median(textFloor.peakRssMiB);
        // %+.1f keeps the sign, so a program using less memory than the bare window shows a
        // negative difference.
        std::printf(
            "| peak RSS | %.1f MiB | %.1f MiB | %.1f MiB | **%+.1f MiB** (≤ +%.0f MiB) | %+.1f MiB |\n", rss,
            bareRss, textRss, rss - bareRss, goals.rssOverBareMiB, rss - textRss);
        if (!earlier.empty()) {
            const double earlierRss = median(before.peakRssMiB);
            std::printf("| peak RSS, earlier build | %.1f MiB | | | %+.1f MiB | %+.1f MiB |\n", earlierRss,
                        earlierRss - bareRss, earlierRss - textRss);
        }
        std::printf(
            "| process start → exit after that paint | %.1f ms | %.1f ms | %.1f ms | %.2f× | %.2f× |\n",
            median(ours.exitMs), median(floor.exitMs), median(textFloor.exitMs),
            median(ours.exitMs) / median(floor.exitMs), median(ours.exitMs) / median(textFloor.exitMs));
        // The member pointer picks the same figure from both builds. The extra cell depends on the
        // same test as the extra heading below, which keeps the columns aligned.
        const auto runRow
            = [&](const char* what, std::vector<double> RunFigures::* figure, const char* goal) {
                  std::printf("| %s | **%.3f ms** | %s |", what, median(now.*figure), goal);
                  if (!earlier.empty()) {
                      std::printf(" %.3f ms |", median(then.*figure));
                  }
                  std::printf("\n");
              };
        std::printf("\n| median, tremolanda | time | goal |%s\n|---|---|---|%s\n",
                    earlier.empty() ? "" : " earlier build |", earlier.empty() ? "" : "---|");
        // Converted to int first, since to_string on a double would print 8.000000.
        const std::string enterGoal = "≤ " + std::to_string(static_cast<int>(goals.enterMs)) + " ms";
        char advanceGoal[32], checkGoal[32];
        std::snprintf(advanceGoal, sizeof advanceGoal, "≤ %.2f ms", goals.advanceMs);
        std::snprintf(checkGoal, sizeof checkGoal, "≤ %.2f ms", goals.checkMs);
        runRow("\"ENTRA\" → exercise window painted", &RunFigures::enterMs, enterGoal.c_str());
        runRow("advance press, click → repainted", &RunFigures::advanceMs, advanceGoal);
        runRow("advance press, handler alone", &RunFigures::advanceHandlerMs, "");
        runRow("check press, click → repainted", &RunFigures::checkMs, checkGoal);
        runRow("check press, handler alone", &RunFigures::checkHandlerMs, "");
        std::printf(
            "\nPresses timed: %zu advance, %zu check, from %d whole runs; \"ENTRA\" pressed %d ms after the "
            "title window's first paint.\n",
            now.advanceMs.size(), now.checkMs.size(), runs, enterDelayMs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_runner: %s\n", error.what());
        return 1;
    }
    return 0;
}
