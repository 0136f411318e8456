/*
 * Keeps a Shadow of the drill beside the real Form1 and compares the two. applyPress moves the
 * shadow on by the rules of the expected tables; checkCounters and checkBoard then read the form's
 * counters and widgets and hold them against it. The first mismatch throws Broken with a text that
 * says what differed. A press has to reach both the form and the shadow before the checks run, or
 * they compare different moments.
 */
#include "expectations.h"

#include "text/qt_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace tremolanda::stress {
namespace {

// Finds a control by name and type. The cast gives null both for a missing name and for a widget
// of another class, so either case ends in Broken and the caller always gets a valid reference.
template <class Widget> const Widget& widget(const Form1& form, std::string_view name)
{
    const auto* found = qobject_cast<const Widget*>(named(form, name));
    if (found == nullptr) {
        throw Broken("no control " + std::string(name) + " of the expected kind");
    }
    return *found;
}

const QCheckBox& box(const Form1& form, Control control)
{
    return *qobject_cast<const QCheckBox*>(form.control(control));
}

// The item on the board: none before the first advance press, the tenth after the grade.
const expected::Item* currentItem(const Shadow& shadow)
{
    // The clamp turns the eleventh advance, the one for the grade, into item 10. Without it the
    // lookup would return null, which the checks read as a drill not yet begun.
    return expectedItem(std::min<int>(shadow.advanceCount, static_cast<int>(expected::items.size())));
}

// Returns nothing past 14 errors, leaving the caller to choose what that means.
std::optional<int> bracketPicture(int errors)
{
    for (const expected::Bracket& bracket : expected::brackets) {
        if (errors >= bracket.fromErrors && errors <= bracket.toErrors) {
            return bracket.picture;
        }
    }
    return std::nullopt;
}

std::string_view gradeText(int errors)
{
    // Tested before the cast to an unsigned index. Count 8 still gives the last table entry, "Non
    // sufficiente"; 9 gives the lowest grade.
    if (errors < 0 || errors >= static_cast<int>(expected::grades.size())) {
        return expected::lowestGrade;
    }
    return expected::grades[static_cast<std::size_t>(errors)];
}

}  // namespace

// The message argument is built even when the condition holds, so anything a caller puts into it
// must be valid in the passing case too.
void expect(bool holds, const QString& what)
{
    if (!holds) {
        throw Broken(what.toStdString());
    }
}

QWidget* named(const Form1& form, std::string_view name) { return form.findChild<QWidget*>(toQString(name)); }

// Takes a number counted from 1 and returns null outside the table. Callers use that null as a
// meaning of its own: 0 is before the start and 11 is past the last verb.
const expected::Item* expectedItem(int number)
{
    const bool inRun = number >= 1 && number <= static_cast<int>(expected::items.size());
    return inRun ? &expected::items[static_cast<std::size_t>(number - 1)] : nullptr;
}

const expected::Step* expectedStep(int number)
{
    const bool inRun = number >= 1 && number <= static_cast<int>(expected::steps.size());
    return inRun ? &expected::steps[static_cast<std::size_t>(number - 1)] : nullptr;
}

// Without a stage it returns every box; either way the order is that of the table.
std::vector<Control> boxes(std::optional<CheckStage> stage)
{
    std::vector<Control> found;
    for (const expected::Box& box : expected::boxes) {
        if (!stage || box.stage == *stage) {
            found.push_back(Check1(box.box));
        }
    }
    return found;
}

Shadow::Shadow()
{
    // Every box gets an entry up front, because later code reads the map with at(), which throws
    // for a missing key.
    for (const Control control : boxes()) {
        ticked[control] = false;
    }
}

// Names other than the two buttons leave the shadow as it is.
void applyPress(Shadow& shadow, const QString& pressed)
{
    if (pressed == QLatin1String("Command1")) {
        ++shadow.advanceCount;
        // Ticks are cleared by advances 2 to 10 only. The first press has no earlier item to
        // clear, and the eleventh brings no new item, so the ticks of item 10 must stay beside the
        // grade.
        if (expectedItem(shadow.advanceCount) != nullptr && shadow.advanceCount > 1) {
            for (auto& [control, ticked] : shadow.ticked) {
                ticked = false;
            }
        }
    } else if (pressed == QLatin1String("Command2")) {
        ++shadow.checkCount;
        // Looked up after the increment because steps count from 1: the first press judges step 1.
        // A press beyond step 27 is counted but not judged.
        if (const expected::Step* step = expectedStep(shadow.checkCount)) {
            shadow.lastWrong = !shadow.ticked.at(Check1(step->examinedBox));
            shadow.errorCount = static_cast<std::int16_t>(shadow.errorCount + (shadow.lastWrong ? 1 : 0));
        }
    }
}

void checkCounters(const Form1& form, const Shadow& shadow)
{
    const Drill& drill = form.drill();
    expect(
        drill.advanceCount() == shadow.advanceCount,
        QStringLiteral("advanceCount is %1, expected %2").arg(drill.advanceCount()).arg(shadow.advanceCount));
    expect(drill.checkCount() == shadow.checkCount,
           QStringLiteral("checkCount is %1, expected %2").arg(drill.checkCount()).arg(shadow.checkCount));
    expect(drill.errorCount() == shadow.errorCount,
           QStringLiteral("errorCount is %1, expected %2").arg(drill.errorCount()).arg(shadow.errorCount));

    // The two buttons take turns, so the counters keep in step with the script.
    const expected::Item* item = currentItem(shadow);
    if (item == nullptr) {
        expect(shadow.checkCount == 0 && shadow.errorCount == 0,
               QStringLiteral("checks before the first item"));
    } else if (shadow.advanceCount <= 10) {
        // For item 3, steps 6 to 8, the count may run from 5, nothing checked yet, to 8, all
        // checked.
        expect(shadow.checkCount >= item->firstStep - 1 && shadow.checkCount <= item->lastStep,
               QStringLiteral("checkCount %1 outside item %2").arg(shadow.checkCount).arg(item->number));
    } else {
        expect(shadow.checkCount == static_cast<int>(expected::steps.size()),
               QStringLiteral("grade shown before the last step"));
    }
    expect(shadow.errorCount <= shadow.checkCount, QStringLiteral("more errors than checks"));
}

void checkBoard(const Form1& form, const Shadow& shadow)
{
    const expected::Item* item = currentItem(shadow);
    const int lastStep = item == nullptr ? 0 : item->lastStep;
    // Stays true after the grade, since the item is still the tenth and the count is still 27; the
    // advance button is therefore expected to remain, reading "VOTO".
    const bool itemClosed = item != nullptr && shadow.checkCount == lastStep;

    // Command1 and Command2 share one place and are never shown together.
    const auto& advance = widget<QPushButton>(form, "Command1");
    const auto& check = widget<QPushButton>(form, "Command2");
    const bool advanceShown = item == nullptr || itemClosed;
    // isVisible is true only while the window itself is shown, so the form must be open for this
    // to hold. It also lets the enabled test below take the check button as the shown one whenever
    // the advance button is not.
    expect(advance.isVisible() != check.isVisible(),
           QStringLiteral("Command1 and Command2 both shown or both hidden"));
    expect(advance.isVisible() == advanceShown,
           QStringLiteral("Command1 %1").arg(advanceShown ? "hidden" : "shown"));
    expect(advance.isVisible() ? advance.isEnabled() : check.isEnabled(),
           QStringLiteral("the shown button is disabled"));
    if (advanceShown) {
        const QString caption
            = item == nullptr ? QStringLiteral("INIZIA") : toQString(expectedStep(lastStep)->advanceCaption);
        expect(advance.text() == caption,
               QStringLiteral("Command1 reads \"%1\", expected \"%2\"").arg(advance.text(), caption));
    }

    expect(widget<QLabel>(form, "Label2").text() == (item == nullptr ? QString() : toQString(item->verb)),
           QStringLiteral("Label2 does not show the current verb"));

    // No errors means an empty field, not "0".
    const QString errors = widget<QPlainTextEdit>(form, "Text1").toPlainText();
    expect(errors == (shadow.errorCount == 0 ? QString() : QString::number(shadow.errorCount)),
           QStringLiteral("Text1 reads \"%1\" with errorCount %2").arg(errors).arg(shadow.errorCount));

    // Pictures only ever appear: Image1 up to the bracket of the errors, once a check was made.
    const int shownUpTo = shadow.checkCount == 0 ? 0 : bracketPicture(shadow.errorCount).value_or(6);
    // Before any check the limit is 0 and no picture may show, although 0 errors falls in the
    // first bracket. Then 0 errors gives Image1, 9 give Image1 to Image4, and 15 or more keep all
    // six.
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
        for (const Control mood : boxes(CheckStage::Mood)) {
            enabled[mood] = true;
        }
        // Replays the item's steps done so far. For item 3 with checkCount 7, step 6 opens boxes
        // 7, 8, 11 and 12 and step 7 the person boxes. Before the item's first check the loop does
        // not run, leaving only the moods open.
        for (int number = item->firstStep; number <= shadow.checkCount; ++number) {
            const expected::Step& step = *expectedStep(number);
            if (step.followUp == FollowUpKind::OpenTenseGroup) {
                for (const expected::TenseEntry& entry : expected::tenseEntries(step.tenseSet)) {
                    enabled[Check1(entry.box)] = true;
                    captions[Label3(entry.label)] = toQString(entry.caption);
                }
            } else if (step.followUp == FollowUpKind::OpenPersonGroup) {
                for (const Control person : boxes(CheckStage::Person)) {
                    enabled[person] = true;
                }
            }
        }
    }
    for (const Control control : boxes()) {
        const QCheckBox& tick = box(form, control);
        // Presence in the map is what counts; boxes never added are expected to be disabled.
        const bool open = enabled.contains(control);
        expect(tick.isEnabled() == open,
               QStringLiteral("%1 %2").arg(tick.objectName(), open ? "disabled" : "enabled"));
        expect(tick.isChecked() == shadow.ticked.at(control),
               QStringLiteral("%1 %2").arg(tick.objectName(), tick.isChecked() ? "ticked" : "unticked"));
        expect(tick.checkState() != Qt::PartiallyChecked, QStringLiteral("%1 grey").arg(tick.objectName()));
    }
    for (const expected::Box& tense : expected::boxes) {
        if (tense.stage != CheckStage::Tense) {
            continue;
        }
        const Control label = Label3(tense.captionLabel);
        const QString shown = qobject_cast<QLabel*>(form.control(label))->text();
        // A label not opened by this item has no entry, and operator[] then supplies an empty
        // string, so captions left over from an earlier verb are caught.
        expect(shown == captions[label],
               QStringLiteral("tense caption Label3(%1) reads \"%2\"").arg(label.index).arg(shown));
    }

    // The message line: the instruction, the last judgement, or the grade in red.
    const auto& message = widget<QLabel>(form, "Label30");
    QString wanted;
    // This test has to come first: after the grade the item is still the tenth with all its steps
    // checked, so the next branch would match as well and expect the last judgement.
    if (shadow.advanceCount > 10) {
        wanted = toQString(gradeText(shadow.errorCount));
    } else if (item != nullptr && shadow.checkCount >= item->firstStep) {
        const expected::Step& step = *expectedStep(shadow.checkCount);
        wanted = toQString(shadow.lastWrong ? step.wrongMessage : step.rightMessage);
    } else if (shadow.advanceCount == 1) {
        wanted = toQString(expected::firstInstruction);
    }
    expect(message.text() == wanted,
           QStringLiteral("Label30 reads \"%1\", expected \"%2\"").arg(message.text(), wanted));
    const QColor colour = message.palette().color(QPalette::WindowText);
    const QColor expectedColour = shadow.advanceCount > 10 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    expect(colour == expectedColour, QStringLiteral("Label30 in %1").arg(colour.name()));
}

}  // namespace tremolanda::stress
