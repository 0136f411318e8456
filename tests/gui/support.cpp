/*
 * Drives the exercise window for the GUI tests and quiets the platform's log. answerWholeRun
 * passes the expected steps one by one to answerStep, which finds controls through button and box
 * and clicks them, so the window's own handlers do the work. Both lookups throw when the control
 * is missing. The message filter keeps the handler it replaced in passOn.
 */
#include "support.h"

#include "text/qt_text.h"

#include <QtGlobal>

#include <stdexcept>
#include <string>

namespace tremolanda::testing {
namespace {

QtMessageHandler passOn = nullptr;

void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isPlatformNoise(message)) {
        return;
    }
    if (passOn != nullptr) {
        passOn(type, context, message);
    }
}

}  // namespace

bool isPlatformNoise(const QString& message)
{
    // The offscreen platform's, and Wine's, which lacks per-monitor scaling of window frames.
    return message.contains(QLatin1String("does not support propagateSizeHints()"))
        || message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed"));
}

void filterOffscreenNoise()
{
    // A second call gets dropOffscreenNoise itself back; storing that in passOn would make the
    // handler call itself without end.
    QtMessageHandler previous = qInstallMessageHandler(dropOffscreenNoise);
    if (previous != dropOffscreenNoise) {
        passOn = previous;
    }
}

QPushButton& button(const QWidget& window, std::string_view name)
{
    auto* found = window.findChild<QPushButton*>(toQString(name));
    if (found == nullptr) {
        throw std::out_of_range("no button " + std::string(name));
    }
    return *found;
}

QCheckBox& box(const Form1& window, std::int16_t index)
{
    auto* found = qobject_cast<QCheckBox*>(window.control(Check1(index)));
    if (found == nullptr) {
        throw std::out_of_range("no box " + std::to_string(index));
    }
    return *found;
}

void answerStep(Form1& window, const expected::Step& step, bool right)
{
    // Items count from 1 and the array from 0, so item 1 is read at index 0.
    if (expected::items.at(static_cast<std::size_t>(step.item - 1)).firstStep == step.number) {
        button(window, "Command1").click();
    }
    if (right) {
        box(window, step.examinedBox).setChecked(true);
    }
    button(window, "Command2").click();
}

void answerWholeRun(Form1& window, bool right)
{
    for (const expected::Step& step : expected::steps) {
        answerStep(window, step, right);
    }
    button(window, "Command1").click();
}

}  // namespace tremolanda::testing
