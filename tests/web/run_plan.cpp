// Prints, as JSON, a whole run for the browser test to play: every tick and press in order, each
// with what the exercise window must show after it, worked out from the tests' own copy of the
// drill's content. The steps named on the command line are answered wrong, with the first other
// box of the stage; every other step right.
// Usage: node run_plan.js [WRONG_STEP...]
#include "expected_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tremolanda;

// Only quotes and backslashes are escaped, so a"b becomes "a\"b". Other bytes pass unchanged,
// which keeps UTF-8 intact but means the texts must hold no line breaks or other control
// characters.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// What the pupil must see, in the form the probe reports it.
struct Board {
    // The counters run through the whole plan and are not reset between items; only the sets and
    // captions below are.
    int advanceCount = 0;
    int checkCount = 0;
    int errorCount = 0;
    bool lastWrong = false;
    // Ordered sets make the JSON lists ascending, whatever the order of ticking.
    std::set<int> ticked;
    std::set<int> enabled;
    std::map<int, std::string_view> tenseCaptions;  // by label index; the others empty
};

// Null before the first advance. The cap keeps the last item current after the closing advance,
// when the count is one more than the number of items.
const expected::Item* currentItem(const Board& board)
{
    const int number = std::min<int>(board.advanceCount, static_cast<int>(expected::items.size()));
    return number >= 1 ? &expected::items[static_cast<std::size_t>(number - 1)] : nullptr;
}

// Steps are numbered from 1 and the index is not checked, so callers pass only numbers taken from
// an item's range or a check count that has reached one.
const expected::Step& step(int number) { return expected::steps[static_cast<std::size_t>(number - 1)]; }

// No picture shows until something has been checked, even though zero errors could fit a bracket.
// Brackets include both ends, the first match wins, and a count outside them all gets picture 6.
int shownPicture(const Board& board)
{
    if (board.checkCount == 0) {
        return 0;
    }
    for (const expected::Bracket& bracket : expected::brackets) {
        if (board.errorCount >= bracket.fromErrors && board.errorCount <= bracket.toErrors) {
            return bracket.picture;
        }
    }
    return 6;
}

std::string_view grade(int errors)
{
    return errors < static_cast<int>(expected::grades.size())
        ? expected::grades[static_cast<std::size_t>(errors)]
        : expected::lowestGrade;
}

// Derives everything visible from the counters and sets without changing them, so it can be called
// after any action.
std::string state(const Board& board)
{
    const expected::Item* item = currentItem(board);
    // An item is closed once the run-wide check count reaches its last step: for steps 4 to 6, at
    // 6 checks. Command1 then replaces Command2; the two never show together.
    const bool closed = item != nullptr && board.checkCount == item->lastStep;
    const bool advanceShown = item == nullptr || closed;
    std::string_view message;
    // The grade must be tested first. After the closing advance the last item is still current and
    // its steps are checked, so the next branch would otherwise repeat the last answer's message.
    if (board.advanceCount > 10) {
        message = grade(board.errorCount);
    } else if (item != nullptr && board.checkCount >= item->firstStep) {
        message = board.lastWrong ? step(board.checkCount).wrongMessage : step(board.checkCount).rightMessage;
    } else if (board.advanceCount == 1) {
        message = expected::firstInstruction;
    }
    std::string out = "{";
    out += "\"Label30\": " + quoted(message);
    out += ", \"Label30Red\": " + std::string(board.advanceCount > 10 ? "true" : "false");
    out += ", \"Text1\": " + quoted(board.errorCount == 0 ? std::string() : std::to_string(board.errorCount));
    out += ", \"Label2\": " + quoted(item == nullptr ? std::string_view() : item->verb);
    const std::string_view caption = item == nullptr ? "INIZIA" : step(item->lastStep).advanceCaption;
    out += ", \"Command1\": " + (advanceShown ? quoted(caption) : std::string("null"));
    out += ", \"Command2\": " + std::string(advanceShown ? "false" : "true");
    out += ", \"picture\": " + std::to_string(shownPicture(board));
    std::string list;
    for (const int box : board.ticked) {
        list += (list.empty() ? "" : ", ") + std::to_string(box);
    }
    out += ", \"ticked\": [" + list + "]";
    list.clear();
    for (const int box : board.enabled) {
        list += (list.empty() ? "" : ", ") + std::to_string(box);
    }
    out += ", \"enabled\": [" + list + "]";
    list.clear();
    for (const expected::Box& box : expected::boxes) {
        if (box.stage == CheckStage::Tense) {
            const auto found = board.tenseCaptions.find(box.captionLabel);
            list += (list.empty() ? "\"" : ", \"") + std::to_string(box.captionLabel)
                + "\": " + quoted(found == board.tenseCaptions.end() ? std::string_view() : found->second);
        }
    }
    out += ", \"tenseCaptions\": {" + list + "}";
    // Each box by the caption that names it now, as a screen reader finds it.
    list.clear();
    // A tense box is named by whatever caption its label carries now, or by nothing while its
    // group is closed; the other boxes have fixed captions.
    for (const expected::Box& box : expected::boxes) {
        const auto found = board.tenseCaptions.find(box.captionLabel);
        const std::string_view name = box.stage != CheckStage::Tense ? box.caption
            : found != board.tenseCaptions.end()                     ? found->second
                                                                     : std::string_view();
        list += (list.empty() ? "\"" : ", \"") + std::to_string(box.box) + "\": " + quoted(name);
    }
    out += ", \"boxNames\": {" + list + "}";
    return out + "}";
}

// Adds to the open boxes without closing any, so earlier stages of an item stay enabled until the
// next advance clears the set.
void openStage(Board& board, CheckStage stage)
{
    for (const expected::Box& box : expected::boxes) {
        if (box.stage == stage) {
            board.enabled.insert(box.box);
        }
    }
}

// The box a wrong answer ticks: the first of the stage's open boxes that is not the right one.
int wrongBox(const Board& board, const expected::Step& at)
{
    // Tense steps may open only some boxes of their stage, hence the check against the enabled
    // set. With no wrong box to tick the plan cannot be built, and the program aborts.
    for (const expected::Box& box : expected::boxes) {
        if (box.stage == at.stage && box.box != at.examinedBox && board.enabled.contains(box.box)) {
            return box.box;
        }
    }
    std::abort();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::set<int> wrong;
    for (int i = 1; i < argc; ++i) {
        // An argument that is not a number becomes 0, which matches no step because numbering
        // starts at 1.
        wrong.insert(std::atoi(argv[i]));
    }
    Board board;
    std::vector<std::string> actions;
    // The board is turned into text at the moment of the call, so every change an action causes
    // must be made before it is recorded.
    const auto record = [&](std::string_view kind, int target) {
        actions.push_back("{\"action\": " + quoted(kind) + ", \"target\": " + std::to_string(target)
                          + ", \"expected\": " + state(board) + "}");
    };
    record("start", 0);
    for (const expected::Item& item : expected::items) {
        ++board.advanceCount;
        if (board.advanceCount > 1) {
            board.ticked.clear();
        }
        board.enabled.clear();
        board.tenseCaptions.clear();
        openStage(board, CheckStage::Mood);
        record("advance", board.advanceCount);
        for (int number = item.firstStep; number <= item.lastStep; ++number) {
            const expected::Step& at = step(number);
            const int box = wrong.contains(number) ? wrongBox(board, at) : at.examinedBox;
            board.ticked.insert(box);
            record("tick", box);
            ++board.checkCount;
            // Judged on whether the examined box is among the ticks, which pile up over the item's
            // steps.
            board.lastWrong = !board.ticked.contains(at.examinedBox);
            board.errorCount += board.lastWrong ? 1 : 0;
            // The next group opens after a wrong answer as well as a right one, so a step answered
            // wrong does not stop the steps after it.
            if (at.followUp == FollowUpKind::OpenTenseGroup) {
                for (const expected::TenseEntry& entry : expected::tenseEntries(at.tenseSet)) {
                    board.enabled.insert(entry.box);
                    board.tenseCaptions[entry.label] = entry.caption;
                }
            } else if (at.followUp == FollowUpKind::OpenPersonGroup) {
                openStage(board, CheckStage::Person);
            }
            record("check", number);
        }
    }
    // The closing advance clears nothing: ticks, open boxes and captions stay as the last check
    // left them, and only the count moves on.
    ++board.advanceCount;
    record("advance", board.advanceCount);
    std::puts("[");
    // The comma is left out after the last action, as JSON allows no trailing one.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::printf("%s%s\n", actions[i].c_str(), i + 1 < actions.size() ? "," : "");
    }
    std::puts("]");
}
