// Random pupils on the real exercise window: seeded sequences of clicks, ticks and keys, with
// the drill's invariants checked after every event. Failures are gathered by what broke, so that one
// fault that many pupils meet is reported once, with how many met it and the first seed's event; and
//   QT_QPA_PLATFORM=offscreen form1_stress --seed N --verbose
// replays that one sequence, printing each event.
// Options of its own, ahead of QtTest's: --sequences N (seeds 1 to N), --seed N, --verbose.
#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

// moc cannot parse the C++20 standard headers these bring in, and needs none of them.
#ifndef Q_MOC_RUN
#include "expectations.h"
#include "forms/form1.h"
#include "pupil.h"
#include "support.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>
#endif

namespace tremolanda::stress {
namespace {

constexpr std::uint32_t maxEvents = 200;

struct Options {
    std::uint32_t sequences = 2000;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
};

// Qt's message handler is a plain function, so what the window says is gathered here. Any
// warning or error breaks the sequence (a handler stopped by an exception writes one); the
// offscreen platform's own notes are expected.
QStringList windowMessages;

void collectMessages(QtMsgType type, const QMessageLogContext& /*unused*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    } else if (!testing::isPlatformNoise(message)) {
        windowMessages.append(message);
    }
}

std::map<Control, bool> ticks(const Form1& form)
{
    std::map<Control, bool> ticked;
    for (const Control control : boxes()) {
        ticked[control] = qobject_cast<const QCheckBox*>(form.control(control))->isChecked();
    }
    return ticked;
}

// The boxes after the event: the one it must toggle did, one it clicked on may have, and every
// other is as the press left it.
void checkTicks(const Form1& form, const Prediction& prediction, const std::map<Control, bool>& before,
                Shadow& shadow)
{
    for (const Control control : boxes()) {
        const auto* tick = qobject_cast<const QCheckBox*>(form.control(control));
        if (tick == prediction.toggled) {
            expect(tick->isChecked() != before.at(control),
                   tick->objectName() + QStringLiteral(" did not change"));
        } else if (tick != prediction.mayToggle) {
            expect(tick->isChecked() == shadow.ticked.at(control),
                   tick->objectName()
                       + (tick->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" unticked")));
        }
        shadow.ticked[control] = tick->isChecked();
    }
}

// What broke in one sequence, and where.
struct Failure {
    QString what;
    QString where;  // the event and its number
    bool judged = true;  // by the drill's expectations, not the window failing to open
};

QString replay(std::uint32_t seed)
{
    return QStringLiteral("QT_QPA_PLATFORM=offscreen form1_stress --seed %1 --verbose").arg(seed);
}

void checkFocus(const Form1& form, const QString& expected)
{
    const QWidget* focus = form.focusWidget();
    const QString name = focus == nullptr ? QStringLiteral("nothing") : focus->objectName();
    expect(name == expected, QStringLiteral("focus on %1, expected %2").arg(name, expected));
}

}  // namespace

class Form1Stress : public QObject {
    Q_OBJECT
public:
    explicit Form1Stress(Options options) : options_(options) {}

private slots:
    void initTestCase() { qInstallMessageHandler(collectMessages); }

    // Seeds 1 to N, or the one seed asked for.
    void randomSequences()
    {
        std::vector<std::uint32_t> seeds;
        if (options_.seed) {
            seeds.push_back(*options_.seed);
        }
        for (std::uint32_t seed = 1; !options_.seed && seed <= options_.sequences; ++seed) {
            seeds.push_back(seed);
        }
        std::map<QString, std::vector<std::pair<std::uint32_t, Failure>>> failures;  // by what broke
        for (const std::uint32_t seed : seeds) {
            if (const std::optional<Failure> failure = play(seed)) {
                failures[failure->what].emplace_back(seed, *failure);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (failures.empty()) {
            return;
        }
        QString report;
        const auto& first = failures.begin()->second;
        if (failures.size() == 1 && first.size() > 1 && first.front().second.judged) {
            const auto& [what, met] = *failures.begin();
            report = QStringLiteral(
                         "%1 of %2 sequences fail, all the same way: %3\n"
                         "   One fault that every pupil who gets there meets is most often the "
                         "program's content against the tests' copy in tests/shared/expected_tables.h, "
                         "which this test judges by: the logic's suite (ctest -L logic) names the row "
                         "to edit.\n   first: seed %4, %5\n   replay: %6")
                         .arg(met.size())
                         .arg(seeds.size())
                         .arg(what)
                         .arg(met.front().first)
                         .arg(met.front().second.where, replay(met.front().first));
        } else {
            for (const auto& [what, met] : failures) {
                report += QStringLiteral("\n%1 of %2 sequences: %3\n   first: seed %4, %5\n   replay: %6")
                              .arg(met.size())
                              .arg(seeds.size())
                              .arg(what)
                              .arg(met.front().first)
                              .arg(met.front().second.where, replay(met.front().first));
            }
        }
        QFAIL(qPrintable(report));
    }

    // How far the pupils got, so that a change of weights that stops them short shows.
    void cleanupTestCase()
    {
        qInfo("%d sequences: %d reached the grade, %d ended by ESCI; %d checks, %d of them wrong", sequences_,
              graded_, exited_, checks_, errors_);
    }

private:
    // One pupil's sequence; what broke, if anything.
    std::optional<Failure> play(std::uint32_t seed)
    {
        Form1 form;
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            return Failure{QStringLiteral("the window did not become active"), QStringLiteral("at the start"),
                           false};
        }
        QSignalSpy ended(&form, &Form1::runEnded);
        windowMessages.clear();

        Shadow shadow;
        Pupil pupil(seed, form);
        const std::uint32_t events = 1 + pupil.below(maxEvents);
        std::uint32_t done = 0;
        QString last = QStringLiteral("the window opening");
        try {
            checkCounters(form, shadow);
            checkBoard(form, shadow);
            for (; done < events; ++done) {
                const Event event = pupil.next(form);
                last = describe(event);
                if (options_.verbose) {
                    qInfo("%u: %s", done + 1, qPrintable(last));
                }
                const Prediction prediction = predict(form, event);
                const std::map<Control, bool> before = ticks(form);

                perform(form, event);

                expect(windowMessages.isEmpty(),
                       QStringLiteral("the window said: ") + windowMessages.join(QLatin1String("; ")));
                const QString pressed
                    = prediction.pressed == nullptr ? QString() : prediction.pressed->objectName();
                if (pressed == QLatin1String("Command3")) {
                    // "ESCI" ends the run: the test stands in for the end of the program.
                    expect(ended.count() == 1, QStringLiteral("ESCI did not end the run"));
                    ++done;
                    break;
                }
                expect(ended.isEmpty(), QStringLiteral("the run ended without ESCI"));
                expect(form.isVisible(), QStringLiteral("the window closed"));
                applyPress(shadow, pressed);
                checkTicks(form, prediction, before, shadow);
                if (prediction.focusAfter) {
                    checkFocus(form, *prediction.focusAfter);
                }
                const expected::Step* step = expectedStep(shadow.checkCount);
                if (pressed == QLatin1String("Command2") && step != nullptr && step->focusFirst) {
                    checkFocus(form, QStringLiteral("Command2"));
                }
                checkCounters(form, shadow);
                checkBoard(form, shadow);
            }
        } catch (const Broken& broken) {
            return Failure{QString::fromUtf8(broken.what()),
                           QStringLiteral("event %1 of %2 (%3)").arg(done + 1).arg(events).arg(last)};
        }
        tally(shadow, !ended.isEmpty());
        return std::nullopt;
    }

    void tally(const Shadow& shadow, bool exited)
    {
        ++sequences_;
        graded_ += shadow.advanceCount > 10 ? 1 : 0;
        exited_ += exited ? 1 : 0;
        checks_ += shadow.checkCount;
        errors_ += shadow.errorCount;
    }

    Options options_;
    int sequences_ = 0;
    int graded_ = 0;
    int exited_ = 0;
    int checks_ = 0;
    int errors_ = 0;
};

}  // namespace tremolanda::stress

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tremolanda::stress::Options options;
    QStringList qtTestArguments;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--sequences") && hasValue) {
            options.sequences = arguments[++i].toUInt();
        } else if (argument == QLatin1String("--seed") && hasValue) {
            options.seed = arguments[++i].toUInt();
        } else if (argument == QLatin1String("--verbose")) {
            options.verbose = true;
        } else {
            qtTestArguments.append(argument);
        }
    }
    tremolanda::stress::Form1Stress test(options);
    return QTest::qExec(&test, qtTestArguments);
}

#include "form1_stress.moc"
