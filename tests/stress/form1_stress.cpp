// Random pupils on the real exercise window: seeded sequences of clicks, ticks and keys, with
// the drill's invariants checked after every event. Each sequence is one row, named after its
// seed; a failure names the seed and the event, and
//   form1_stress --seed N --verbose
// replays that one sequence, printing each event.
// Options of its own, before QtTest's: --sequences N (how many, seeds 1 to N), --seed N.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

// moc cannot parse the C++20 standard headers these bring in, and needs none of them.
#ifndef Q_MOC_RUN
#include "board.h"
#include "form1.h"
#include "grading.h"
#include "script.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>
#endif

namespace tremolanda {
namespace {

int sequenceCount = 2000;
std::optional<std::uint32_t> onlySeed;
bool verbose = false;
constexpr std::uint32_t maxEvents = 200;

// The keyboard order of the exercise window; hidden and disabled controls are skipped.
constexpr std::array<std::string_view, 24> keyboardOrder{
    "Check1(0)",  "Command1",   "Command2",   "Check1(1)",  "Check1(2)",  "Check1(3)",
    "Check1(4)",  "Check1(5)",  "Check1(6)",  "Check1(7)",  "Check1(8)",  "Check1(9)",
    "Check1(10)", "Check1(11)", "Check1(12)", "Check1(13)", "Check1(14)", "Check1(15)",
    "Check1(17)", "Check1(16)", "Check1(24)", "Check1(25)", "Check1(26)", "Command3"};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A broken invariant or a wrong reaction to an event.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void expect(bool holds, const QString& what)
{
    if (!holds) {
        throw Broken(what.toStdString());
    }
}

template <class Widget>
Widget& widget(const Form1& form, std::string_view name)
{
    auto* found = qobject_cast<Widget*>(form.control(name));
    if (found == nullptr) {
        throw Broken("no control " + std::string(name) + " of the expected kind");
    }
    return *found;
}

QCheckBox& box(const Form1& form, Control control) { return *qobject_cast<QCheckBox*>(form.control(control)); }

// What the test knows without looking at the window: the counters it expects, the ticks it
// expects, and whether the last check was judged wrong.
struct Shadow {
    std::int16_t advanceCount = 0;
    std::int16_t checkCount = 0;
    std::int16_t errorCount = 0;
    bool lastWrong = false;
    std::map<Control, bool> ticked;
};

enum class EventKind { PressButton, TickBox, TickAnswer, ClickControl, Tab, BackTab, Space, Return, KeypadEnter, Escape };

struct Event {
    EventKind kind;
    QString control;  // the clicked control, for clicks and ticks
    QPoint point;     // where, in the window
};

// Weights that keep the pupil moving through the run while still trying everything.
constexpr std::array<std::pair<EventKind, int>, 10> eventWeights{{
    {EventKind::PressButton, 22},
    {EventKind::TickBox, 14},
    {EventKind::TickAnswer, 8},
    {EventKind::ClickControl, 14},
    {EventKind::Tab, 10},
    {EventKind::BackTab, 4},
    {EventKind::Space, 12},
    {EventKind::Return, 8},
    {EventKind::KeypadEnter, 3},
    {EventKind::Escape, 5},
}};

QString describe(const Event& event)
{
    switch (event.kind) {
    case EventKind::PressButton:
    case EventKind::TickBox:
    case EventKind::TickAnswer:
    case EventKind::ClickControl:
        return QStringLiteral("click on %1 at (%2, %3)").arg(event.control).arg(event.point.x()).arg(event.point.y());
    case EventKind::Tab:
        return QStringLiteral("Tab");
    case EventKind::BackTab:
        return QStringLiteral("Shift+Tab");
    case EventKind::Space:
        return QStringLiteral("Space");
    case EventKind::Return:
        return QStringLiteral("Enter");
    case EventKind::KeypadEnter:
        return QStringLiteral("keypad Enter");
    case EventKind::Escape:
        return QStringLiteral("Esc");
    }
    return {};
}

class Pupil {
public:
    Pupil(std::uint32_t seed, const Form1& form) : random_(seed)
    {
        for (QWidget* child : form.findChildren<QWidget*>()) {
            if (!child->objectName().isEmpty()) {
                named_.push_back(child);
            }
        }
        std::sort(named_.begin(), named_.end(),
                  [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    }

    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

    Event next(const Form1& form)
    {
        int roll = static_cast<int>(below(100));
        EventKind kind = EventKind::Escape;
        for (const auto& [candidate, weight] : eventWeights) {
            if (roll < weight) {
                kind = candidate;
                break;
            }
            roll -= weight;
        }
        switch (kind) {
        case EventKind::PressButton:
            return centreOf(form, kind, *form.control(below(2) == 0 ? "Command1" : "Command2"));
        case EventKind::TickBox:
            return centreOf(form, kind, *form.control(allBoxes[below(allBoxes.size())]));
        case EventKind::TickAnswer: {
            // A pupil who knows the answer ticks (or unticks) the box the next check reads.
            const CheckStep* step = ExerciseScript::findStep(form.drill().checkCount() + 1);
            return centreOf(form, kind, *form.control(Check1(step == nullptr ? 0 : step->examinedBox)));
        }
        case EventKind::ClickControl: {
            const QWidget& target = *named_[below(static_cast<std::uint32_t>(named_.size()))];
            const QRect area(target.mapTo(&form, QPoint(0, 0)), target.size());
            const QPoint point(area.left() + static_cast<int>(below(static_cast<std::uint32_t>(area.width()))),
                               area.top() + static_cast<int>(below(static_cast<std::uint32_t>(area.height()))));
            return {kind, target.objectName(), point};
        }
        default:
            return {kind, {}, {}};
        }
    }

private:
    static Event centreOf(const Form1& form, EventKind kind, const QWidget& target)
    {
        return {kind, target.objectName(), target.mapTo(&form, target.rect().center())};
    }

    std::mt19937 random_;
    std::vector<QWidget*> named_;
};

// What an event must do, worked out from the window before it.
struct Prediction {
    QAbstractButton* pressed = nullptr;
    QCheckBox* toggled = nullptr;     // must change
    QCheckBox* mayToggle = nullptr;   // a click somewhere on an enabled box
    std::optional<QString> focusAfter;
};

bool canTakeFocus(const QWidget& widget) { return widget.isVisible() && widget.isEnabled(); }

QString nextInKeyboardOrder(const Form1& form, const QString& from, bool forward)
{
    const auto found = std::find(keyboardOrder.begin(), keyboardOrder.end(), from.toStdString());
    if (found == keyboardOrder.end()) {
        return from;
    }
    const auto size = static_cast<std::ptrdiff_t>(keyboardOrder.size());
    std::ptrdiff_t index = found - keyboardOrder.begin();
    for (std::ptrdiff_t step = 0; step < size; ++step) {
        index = (index + (forward ? 1 : size - 1)) % size;
        const std::string_view name = keyboardOrder[static_cast<std::size_t>(index)];
        if (canTakeFocus(*form.control(name))) {
            return text(name);
        }
    }
    return from;
}

Prediction predict(const Form1& form, const Event& event)
{
    Prediction prediction;
    QWidget* focus = form.focusWidget();
    switch (event.kind) {
    case EventKind::PressButton:
    case EventKind::TickBox:
    case EventKind::TickAnswer:
    case EventKind::ClickControl: {
        QWidget* target = form.childAt(event.point);
        if (target != nullptr && target->isEnabled()) {
            if (auto* button = qobject_cast<QPushButton*>(target)) {
                prediction.pressed = button;
            } else if (auto* tick = qobject_cast<QCheckBox*>(target)) {
                (event.kind != EventKind::ClickControl && target->objectName() == event.control ? prediction.toggled
                                                                                             : prediction.mayToggle) = tick;
            }
        }
        break;
    }
    case EventKind::Tab:
    case EventKind::BackTab:
        if (focus != nullptr) {
            prediction.focusAfter = nextInKeyboardOrder(form, focus->objectName(), event.kind == EventKind::Tab);
        }
        break;
    case EventKind::Space:
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            prediction.pressed = button;
        } else if (auto* tick = qobject_cast<QCheckBox*>(focus)) {
            prediction.toggled = tick;
        }
        break;
    case EventKind::Return:
    case EventKind::KeypadEnter:
        // A focused button takes Enter; otherwise the default button does, while it is shown.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            prediction.pressed = button;
        } else if (QWidget* check = form.control("Command2"); canTakeFocus(*check)) {
            prediction.pressed = qobject_cast<QPushButton*>(check);
        }
        break;
    case EventKind::Escape:
        break;
    }
    return prediction;
}

void perform(Form1& form, const Event& event)
{
    QWindow* window = form.windowHandle();
    switch (event.kind) {
    case EventKind::PressButton:
    case EventKind::TickBox:
    case EventKind::TickAnswer:
    case EventKind::ClickControl:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, event.point);
        break;
    case EventKind::Tab:
        QTest::keyClick(window, Qt::Key_Tab);
        break;
    case EventKind::BackTab:
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case EventKind::Space:
        QTest::keyClick(window, Qt::Key_Space);
        break;
    case EventKind::Return:
        QTest::keyClick(window, Qt::Key_Return);
        break;
    case EventKind::KeypadEnter:
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case EventKind::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    }
}

// Moves the shadow on by the press the event made, as the script says it counts.
void applyPress(Shadow& shadow, const QString& pressed)
{
    if (pressed == QLatin1String("Command1")) {
        ++shadow.advanceCount;
        if (ExerciseScript::findItem(shadow.advanceCount) != nullptr && shadow.advanceCount > 1) {
            for (auto& [control, ticked] : shadow.ticked) {
                ticked = false;
            }
        }
    } else if (pressed == QLatin1String("Command2")) {
        ++shadow.checkCount;
        if (const CheckStep* step = ExerciseScript::findStep(shadow.checkCount)) {
            shadow.lastWrong = !shadow.ticked.at(Check1(step->examinedBox));
            shadow.errorCount = static_cast<std::int16_t>(shadow.errorCount + (shadow.lastWrong ? 1 : 0));
        }
    }
}

// The item on the board: none before the first advance press, the tenth after the grade.
const ExerciseItem* currentItem(const Shadow& shadow)
{
    return ExerciseScript::findItem(std::min<int>(shadow.advanceCount, 10));
}

void checkCounters(const Form1& form, const Shadow& shadow)
{
    const Drill& drill = form.drill();
    expect(drill.advanceCount() == shadow.advanceCount,
           QStringLiteral("advanceCount is %1, expected %2").arg(drill.advanceCount()).arg(shadow.advanceCount));
    expect(drill.checkCount() == shadow.checkCount,
           QStringLiteral("checkCount is %1, expected %2").arg(drill.checkCount()).arg(shadow.checkCount));
    expect(drill.errorCount() == shadow.errorCount,
           QStringLiteral("errorCount is %1, expected %2").arg(drill.errorCount()).arg(shadow.errorCount));

    // The two buttons take turns, so the counters keep in step with the script.
    const ExerciseItem* item = currentItem(shadow);
    if (item == nullptr) {
        expect(shadow.checkCount == 0 && shadow.errorCount == 0, QStringLiteral("checks before the first item"));
    } else if (shadow.advanceCount <= 10) {
        expect(shadow.checkCount >= item->firstStep - 1 && shadow.checkCount < item->firstStep + item->stepCount,
               QStringLiteral("checkCount %1 outside item %2").arg(shadow.checkCount).arg(item->number));
    } else {
        expect(shadow.checkCount == 27, QStringLiteral("grade shown before the last step"));
    }
    expect(shadow.errorCount <= shadow.checkCount, QStringLiteral("more errors than checks"));
}

void checkBoard(const Form1& form, const Shadow& shadow)
{
    const ExerciseItem* item = currentItem(shadow);
    const int lastStep = item == nullptr ? 0 : item->firstStep + item->stepCount - 1;
    const bool itemClosed = item != nullptr && shadow.checkCount == lastStep;

    // Command1 and Command2 share one place and are never shown together.
    const auto& advance = widget<QPushButton>(form, "Command1");
    const auto& check = widget<QPushButton>(form, "Command2");
    const bool advanceShown = item == nullptr || itemClosed;
    expect(advance.isVisible() != check.isVisible(), QStringLiteral("Command1 and Command2 both shown or both hidden"));
    expect(advance.isVisible() == advanceShown,
           QStringLiteral("Command1 %1").arg(advanceShown ? "hidden" : "shown"));
    expect(advance.isVisible() ? advance.isEnabled() : check.isEnabled(), QStringLiteral("the shown button is disabled"));
    if (advanceShown) {
        const QString caption = item == nullptr ? QStringLiteral("INIZIA")
                                                : text(ExerciseScript::findStep(lastStep)->advanceCaption);
        expect(advance.text() == caption, QStringLiteral("Command1 reads \"%1\", expected \"%2\"").arg(advance.text(), caption));
    }

    expect(widget<QLabel>(form, "Label2").text() == (item == nullptr ? QString() : text(item->verb)),
           QStringLiteral("Label2 does not show the current verb"));

    const QString errors = widget<QPlainTextEdit>(form, "Text1").toPlainText();
    expect(errors == (shadow.errorCount == 0 ? QString() : QString::number(shadow.errorCount)),
           QStringLiteral("Text1 reads \"%1\" with errorCount %2").arg(errors).arg(shadow.errorCount));

    // Pictures only ever appear: Image1 up to the bracket of the errors, once a check was made.
    const int shownUpTo = shadow.checkCount == 0 ? 0 : bracketPicture(shadow.errorCount).value_or(6);
    for (std::int16_t picture = 1; picture <= 6; ++picture) {
        expect(form.control(Image(picture))->isVisible() == (picture <= shownUpTo),
               QStringLiteral("Image%1 %2 with errorCount %3 after %4 checks")
                   .arg(picture)
                   .arg(picture <= shownUpTo ? "hidden" : "shown")
                   .arg(shadow.errorCount)
                   .arg(shadow.checkCount));
    }

    // The boxes open group by group, as the item's steps so far say; tense captions with them.
    std::map<Control, bool> enabled;
    std::map<Control, QString> captions;
    if (item != nullptr) {
        for (const Control mood : moodBoxes) {
            enabled[mood] = true;
        }
        for (int number = item->firstStep; number <= shadow.checkCount; ++number) {
            const CheckStep& step = *ExerciseScript::findStep(number);
            if (step.followUp == FollowUpKind::OpenTenseGroup) {
                for (const TenseCaption& entry : step.tenseSet->entries) {
                    enabled[Check1(entry.box)] = true;
                    captions[Label3(entry.label)] = text(entry.caption);
                }
            } else if (step.followUp == FollowUpKind::OpenPersonGroup) {
                for (const Control person : personBoxes) {
                    enabled[person] = true;
                }
            }
        }
    }
    for (const Control control : allBoxes) {
        const QCheckBox& tick = box(form, control);
        const bool open = enabled.contains(control);
        expect(tick.isEnabled() == open,
               QStringLiteral("%1 %2").arg(tick.objectName(), open ? "disabled" : "enabled"));
        expect(tick.isChecked() == shadow.ticked.at(control),
               QStringLiteral("%1 %2").arg(tick.objectName(), tick.isChecked() ? "ticked" : "unticked"));
        expect(tick.checkState() != Qt::PartiallyChecked, QStringLiteral("%1 grey").arg(tick.objectName()));
    }
    for (const Control label : tenseCaptions) {
        const QString shown = qobject_cast<QLabel*>(form.control(label))->text();
        expect(shown == captions[label], QStringLiteral("tense caption Label3(%1) reads \"%2\"").arg(label.index).arg(shown));
    }

    // The message line: the instruction, the last judgement, or the grade in red.
    const auto& message = widget<QLabel>(form, "Label30");
    QString expected;
    if (shadow.advanceCount > 10) {
        expected = text(gradeText(shadow.errorCount));
    } else if (item != nullptr && shadow.checkCount >= item->firstStep) {
        const CheckStep& step = *ExerciseScript::findStep(shadow.checkCount);
        expected = text(shadow.lastWrong ? step.wrongMessage : step.rightMessage);
    } else if (shadow.advanceCount == 1) {
        expected = text(firstInstruction);
    }
    expect(message.text() == expected, QStringLiteral("Label30 reads \"%1\", expected \"%2\"").arg(message.text(), expected));
    const QColor colour = message.palette().color(QPalette::WindowText);
    const QColor expectedColour = shadow.advanceCount > 10 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    expect(colour == expectedColour, QStringLiteral("Label30 in %1").arg(colour.name()));
}

// Any warning or error from the window (a handler stopped by an exception writes one) breaks
// the sequence; the offscreen platform's own notes are expected.
QStringList windowMessages;

void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    if (!message.contains(QLatin1String("does not support propagateSizeHints()"))) {
        windowMessages.append(message);
    }
}

}  // namespace

class Form1Stress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(collectMessages); }

    void randomSequences_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        if (onlySeed) {
            QTest::addRow("seed %u", *onlySeed) << *onlySeed;
            return;
        }
        for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(sequenceCount); ++seed) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }

    void randomSequences()
    {
        QFETCH(std::uint32_t, seed);
        Form1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy ended(&form, &Form1::runEnded);
        windowMessages.clear();

        Shadow shadow;
        for (const Control control : allBoxes) {
            shadow.ticked[control] = false;
        }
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
                if (verbose) {
                    qInfo("%u: %s", done + 1, qPrintable(last));
                }
                const Prediction prediction = predict(form, event);
                std::map<Control, bool> before;
                for (const Control control : allBoxes) {
                    before[control] = box(form, control).isChecked();
                }

                perform(form, event);

                expect(windowMessages.isEmpty(), QStringLiteral("the window said: ") + windowMessages.join(QLatin1String("; ")));
                const QString pressed = prediction.pressed == nullptr ? QString() : prediction.pressed->objectName();
                if (pressed == QLatin1String("Command3")) {
                    // "ESCI" ends the run; the test stands in for the end of the program.
                    expect(ended.count() == 1, QStringLiteral("ESCI did not end the run"));
                    ++done;
                    break;
                }
                expect(ended.isEmpty(), QStringLiteral("the run ended without ESCI"));
                expect(form.isVisible(), QStringLiteral("the window closed"));
                applyPress(shadow, pressed);
                for (const Control control : allBoxes) {
                    const QCheckBox& tick = box(form, control);
                    if (&tick == prediction.toggled) {
                        expect(tick.isChecked() != before[control], tick.objectName() + QStringLiteral(" did not change"));
                    } else if (&tick != prediction.mayToggle) {
                        expect(tick.isChecked() == shadow.ticked[control],
                               tick.objectName() + (tick.isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" unticked")));
                    }
                    shadow.ticked[control] = tick.isChecked();
                }
                if (prediction.focusAfter) {
                    const QWidget* focus = form.focusWidget();
                    expect(focus != nullptr && focus->objectName() == *prediction.focusAfter,
                           QStringLiteral("focus on %1, expected %2")
                               .arg(focus == nullptr ? QStringLiteral("nothing") : focus->objectName(), *prediction.focusAfter));
                }
                checkCounters(form, shadow);
                checkBoard(form, shadow);
            }
        } catch (const Broken& broken) {
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 of %3 (%4): %5\n   replay: form1_stress --seed %1 --verbose")
                                 .arg(seed)
                                 .arg(done + 1)
                                 .arg(events)
                                 .arg(last, QString::fromStdString(broken.what()))));
        }
        tally(shadow, ended.count() > 0);
    }

    void cleanupTestCase()
    {
        qInfo("%d sequences: %d reached the grade, %d ended by ESCI, %d checks, %d errors counted", sequences_,
              graded_, exited_, checks_, errors_);
    }

private:
    void tally(const Shadow& shadow, bool exited)
    {
        ++sequences_;
        graded_ += shadow.advanceCount > 10 ? 1 : 0;
        exited_ += exited ? 1 : 0;
        checks_ += shadow.checkCount;
        errors_ += shadow.errorCount;
    }

    int sequences_ = 0;
    int graded_ = 0;
    int exited_ = 0;
    int checks_ = 0;
    int errors_ = 0;
};

}  // namespace tremolanda

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList qtTestArguments;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--sequences") && i + 1 < arguments.size()) {
            tremolanda::sequenceCount = arguments[++i].toInt();
        } else if (argument == QLatin1String("--seed") && i + 1 < arguments.size()) {
            tremolanda::onlySeed = arguments[++i].toUInt();
        } else if (argument == QLatin1String("--verbose")) {
            tremolanda::verbose = true;
        } else {
            qtTestArguments.append(argument);
        }
    }
    tremolanda::Form1Stress test;
    return QTest::qExec(&test, qtTestArguments);
}

#include "form1_stress.moc"
