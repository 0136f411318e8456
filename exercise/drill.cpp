/*
 * Runs the exercise window from two buttons: each press advances its own counter, and the
 * counter's value picks the row of the script to act on. Command1 presents an item, or the grade
 * after the last one; Command2 judges one answer and opens the next group of boxes or ends the
 * item. The two counters are linked only through the buttons: closing an item hides Command2 and
 * shows Command1, and presenting an item does the reverse.
 */
#include "drill.h"

#include "board.h"
#include "counter.h"
#include "grading.h"
#include "script.h"

#include <string>

namespace tremolanda {

// Presses 1 to 10 present items and press 11 shows the grade; later presses are only counted.
void Drill::Command1_Click()
{
    // The press that would pass 32767 is not counted and does nothing else.
    const auto next = incremented(advanceCount_);
    if (!next) {
        return;
    }
    advanceCount_ = *next;

    // One past the last item. The item lookup is tested before this value, so an eleventh item in
    // the script would take press 11 and the grade would not appear.
    constexpr std::int16_t gradePress = 11;
    if (advanceCount_ == 1) {
        presentFirstItem(advanceCount_);
    } else if (ExerciseScript::findItem(advanceCount_) != nullptr) {
        presentLaterItem(advanceCount_);
    } else if (advanceCount_ == gradePress) {
        ShowGrade();
    }
}

// The window opens with every box unticked and disabled and no tense caption, so the
// first item only has to open the mood boxes.
void Drill::presentFirstItem(std::int16_t item)
{
    view_.SetText(Text1, "");
    view_.SetCaption(Label2, ExerciseScript::findItem(item)->verb);
    for (const Control box : moodBoxes) {
        view_.SetEnabled(box, true);
    }
    view_.SetEnabled(Command1, false);
    view_.SetVisible(Command1, false);
    view_.SetVisible(Command2, true);
    view_.SetEnabled(Command2, true);
    view_.SetCaption(Label30, ExerciseScript::firstInstruction());
}

// Relies on the caller having found the item, as the lookup result is dereferenced unchecked.
// Command2 is only made visible here because it has stayed enabled since the first item. All boxes
// are closed before the mood boxes reopen, so tense and person boxes of the previous item cannot
// stay open.
void Drill::presentLaterItem(std::int16_t item)
{
    view_.SetCaption(Label30, "");
    view_.SetCaption(Label2, ExerciseScript::findItem(item)->verb);
    for (const Control box : allBoxes) {
        view_.SetValue(box, 0);
    }
    for (const Control box : allBoxes) {
        view_.SetEnabled(box, false);
    }
    for (const Control box : moodBoxes) {
        view_.SetEnabled(box, true);
    }
    view_.SetVisible(Command1, false);
    view_.SetVisible(Command2, true);
    for (const Control label : tenseCaptions) {
        view_.SetCaption(label, "");
    }
}

void Drill::ShowGrade()
{
    view_.SetForeColor(Label30, gradeColour);
    view_.SetCaption(Label30, gradeText(errorCount_));
}

// Judges the step whose number equals the new check count; presses beyond the last step change no
// answer or message.
void Drill::Command2_Click()
{
    const auto next = incremented(checkCount_);
    if (!next) {
        return;
    }
    checkCount_ = *next;

    if (const CheckStep* step = ExerciseScript::findStep(checkCount_)) {
        if (step->focusFirst) {
            view_.SetFocus(Command2);
        }
        // The verdict comes from the examined box alone, and a wrong answer still runs the
        // follow-up, so the item goes on either way.
        if (view_.GetValue(Check1(step->examinedBox)) == 1) {
            view_.SetCaption(Label30, step->rightMessage);
        } else {
            view_.SetCaption(Label30, step->wrongMessage);
            // At most 27 wrong answers: the error count cannot reach its limit.
            errorCount_ = incremented(errorCount_).value_or(errorCount_);
            view_.SetText(Text1, std::to_string(errorCount_));
        }
        switch (step->followUp) {
        case FollowUpKind::OpenTenseGroup:
            // Requires a non-null tense set, which every OpenTenseGroup row supplies. Box and
            // label indices can differ: box 14 is captioned through label 15.
            for (const TenseCaption& entry : step->tenseSet->entries) {
                view_.SetEnabled(Check1(entry.box), true);
            }
            for (const TenseCaption& entry : step->tenseSet->entries) {
                view_.SetCaption(Label3(entry.label), entry.caption);
            }
            break;
        case FollowUpKind::OpenPersonGroup:
            for (const Control box : personBoxes) {
                view_.SetEnabled(box, true);
            }
            break;
        case FollowUpKind::CloseItem:
            view_.SetVisible(Command1, true);
            view_.SetEnabled(Command1, true);
            view_.SetCaption(Command1, step->advanceCaption);
            view_.SetVisible(Command2, false);
            break;
        }
    }
    // Runs after right answers too: a correct first check leaves 0 errors and shows Image1.
    showBracketPicture();
}

// Only shows pictures and hides none. At 2 errors Image2 is made visible while Image1 keeps its
// state; from 15 errors on nothing is touched.
void Drill::showBracketPicture()
{
    if (const auto picture = bracketPicture(errorCount_)) {
        view_.SetVisible(Image(*picture), true);
    }
}

}  // namespace tremolanda
