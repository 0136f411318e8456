// Preloaded (LD_PRELOAD) into a Qt Widgets program, it watches from inside the toolkit and
// changes nothing in the program: it writes the CLOCK_MONOTONIC time of each window's first
// paint to the file named by PAINT_PROBE_REPORT, and, as PAINT_PROBE_SCENARIO says, ends the
// run at the first paint ("start"), presses "ENTRA" a quarter of a second later and waits for
// the next window ("enter"), or then presses the exercise buttons one by one ("press").
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {

// How long after the title window's first paint "ENTRA" is pressed (as startup_runner says in
// its report), unless PAINT_PROBE_ENTER_DELAY_MS says otherwise, as under a profiler, which runs
// the program slower.
constexpr int defaultEnterDelayMs = 250;

int enterDelayMs()
{
    bool given = false;
    const int delay = qEnvironmentVariableIntValue("PAINT_PROBE_ENTER_DELAY_MS", &given);
    return given ? delay : defaultEnterDelayMs;
}

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

QAbstractButton* findButton(QWidget* window, const QString& caption)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

class Probe : public QObject {
public:
    Probe(std::FILE* report, std::string_view scenario, QObject* parent) :
        QObject(parent),
        report_(report),
        scenario_(scenario)
    {
    }
    ~Probe() override { std::fclose(report_); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() && !painted_.contains(widget)) {
                painted_.insert(widget);
                // The top level is painted first, its children and the flush follow: the
                // zero timer fires once the whole frame is out.
                QPointer<QWidget> window(widget);
                QTimer::singleShot(0, this, [this, window] {
                    if (window) {
                        firstPainted(window);
                    }
                });
            }
        }
        return false;
    }

private:
    void note(const char* what, long long ns) { std::fprintf(report_, "%s %lld\n", what, ns); }

    void firstPainted(QWidget* window)
    {
        ++windowsPainted_;
        note(windowsPainted_ == 1 ? "first_paint" : "next_paint", nowNs());
        if (scenario_ == "start") {
            QCoreApplication::quit();
        } else if (windowsPainted_ == 1) {
            // No pupil reads the title and clicks within a quarter of a second of its showing.
            QPointer<QWidget> title(window);
            QTimer::singleShot(enterDelayMs(), this, [this, title] {
                QAbstractButton* enter = title ? findButton(title, QStringLiteral("ENTRA")) : nullptr;
                note("enter", nowNs());
                if (enter != nullptr) {
                    enter->click();
                }
            });
        } else {
            if (scenario_ == "press") {
                pressAll(window);
            }
            QCoreApplication::quit();
        }
    }

    // Every advance and check press of one whole run, each timed from the click to the end of
    // its repaint. Out of line, so that a profiler can collect exactly the presses
    // (valgrind --tool=callgrind --toggle-collect='*pressAll*').
    [[gnu::noinline]] void pressAll(QWidget* window)
    {
        QAbstractButton* advance = findButton(window, QStringLiteral("INIZIA"));
        QAbstractButton* check = findButton(window, QStringLiteral("VERIFICA"));
        if (advance == nullptr || check == nullptr) {
            return;
        }
        // Eleven advance presses end the run; the cap only guards against a window that stalls.
        constexpr int gradePress = 11;
        constexpr int pressCap = 100;
        for (int advances = 0, presses = 0; advances < gradePress && presses < pressCap; ++presses) {
            const bool advancing = advance->isVisible();
            QAbstractButton* button = advancing ? advance : check;
            const long long start = nowNs();
            button->click();
            const long long handled = nowNs();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const long long repainted = nowNs();
            note(advancing ? "advance_handler" : "check_handler", handled - start);
            note(advancing ? "advance_press" : "check_press", repainted - start);
            if (advancing) {
                ++advances;
            }
        }
    }

    std::FILE* report_;
    std::string_view scenario_;
    QSet<QWidget*> painted_;
    int windowsPainted_ = 0;
};

void installProbe()
{
    const char* path = std::getenv("PAINT_PROBE_REPORT");
    const char* scenario = std::getenv("PAINT_PROBE_SCENARIO");
    if (path == nullptr || scenario == nullptr) {
        return;
    }
    std::FILE* report = std::fopen(path, "w");
    if (report == nullptr) {
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Probe(report, scenario, app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
