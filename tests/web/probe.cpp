// Built into the test suite's page only, never into build/web: window.tremolandaProbe() returns,
// as JSON, the texts and states of the board and where each control lies in the page, so that
// the browser test knows what to click and can check what the screenshots show.
#include "forms/form1.h"
#include "forms/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using namespace tremolanda;

// The corner is mapped to global coordinates, the space in which probe() also reports the screen,
// so one scale factor turns every rectangle into page pixels. For a window this is the area inside
// its frame; the frame is reported separately.
QJsonArray place(const QWidget& widget)
{
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), widget.width(), widget.height()};
}

QJsonArray rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The keys shared with state() in run_plan.cpp must keep the same names and value shapes, since
// that plan is written in the form reported here. The casts are used without a null check, so each
// control has to remain of the widget class named.
QJsonObject exercise(const Form1& form)
{
    QJsonObject out;
    const auto* message = qobject_cast<const QLabel*>(form.control(Label30));
    out[QStringLiteral("Label30")] = message->text();
    out[QStringLiteral("Label30Red")] = message->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    out[QStringLiteral("Text1")] = qobject_cast<const QPlainTextEdit*>(form.control(Text1))->toPlainText();
    out[QStringLiteral("Label2")] = qobject_cast<const QLabel*>(form.control(Label2))->text();
    const auto* advance = qobject_cast<const QPushButton*>(form.control(Command1));
    // A hidden button gives null rather than its stale caption. isVisible() also needs the window
    // itself to be shown, so with the form hidden this is null, Command2 is false and the picture
    // is 0.
    out[QStringLiteral("Command1")] = advance->isVisible() ? QJsonValue(advance->text()) : QJsonValue();
    out[QStringLiteral("Command2")] = form.control(Command2)->isVisible();
    // 0 means that no picture shows. If several did, the highest number would win: 2 and 5 visible
    // give 5.
    int picture = 0;
    for (std::int16_t number = 1; number <= 6; ++number) {
        picture = form.control(Image(number))->isVisible() ? number : picture;
    }
    out[QStringLiteral("picture")] = picture;
    QJsonArray ticked;
    QJsonArray enabled;
    QJsonObject places;
    QJsonObject captions;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty()) {
            places[name] = place(*child);
        }
        if (const auto* box = qobject_cast<const QCheckBox*>(child)) {
            // mid(7) leaves "12)" and chopped(1) drops the bracket, giving 12. The indices are
            // listed in the order findChildren() returns them, not sorted.
            const int index = name.mid(7).chopped(1).toInt();  // "Check1(12)"
            if (box->isChecked()) {
                ticked.append(index);
            }
            if (box->isEnabled()) {
                enabled.append(index);
            }
        }
    }
    for (const int label : {7, 8, 9, 10, 11, 12, 13, 15}) {
        captions[QString::number(label)] = qobject_cast<const QLabel*>(form.control(Label3(label)))->text();
    }
    out[QStringLiteral("ticked")] = ticked;
    out[QStringLiteral("enabled")] = enabled;
    out[QStringLiteral("tenseCaptions")] = captions;
    out[QStringLiteral("places")] = places;
    out[QStringLiteral("window")] = place(form);
    out[QStringLiteral("frame")] = rect(form.frameGeometry());
    out[QStringLiteral("visible")] = form.isVisible();
    // Focus is application-wide and both windows have a Command1, so the name alone does not tell
    // which window holds it. Without a focused widget the string is empty.
    const QWidget* focus = QApplication::focusWidget();
    out[QStringLiteral("focus")] = focus != nullptr ? focus->objectName() : QString();
    return out;
}

std::string probe()
{
    QJsonObject out;
    // The screen the toolkit is shown, in its own pixels: the page scales it to fit.
    out[QStringLiteral("screen")] = rect(QGuiApplication::primaryScreen()->geometry());
    // The exercise window is reached only through Form2, so "form1" is absent until Form2 has one;
    // before Form2 exists only "screen" is reported.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* title = qobject_cast<const Form2*>(window)) {
            QJsonObject form2;
            form2[QStringLiteral("visible")] = title->isVisible();
            form2[QStringLiteral("window")] = place(*title);
            form2[QStringLiteral("frame")] = rect(title->frameGeometry());
            const QWidget* focus = QApplication::focusWidget();
            form2[QStringLiteral("focus")] = focus != nullptr ? focus->objectName() : QString();
            form2[QStringLiteral("Command1")]
                = place(*title->findChild<QPushButton*>(QStringLiteral("Command1")));
            out[QStringLiteral("form2")] = form2;
            if (title->form1() != nullptr) {
                out[QStringLiteral("form1")] = exercise(*title->form1());
            }
        }
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString();
}

// Once the application exists, the page can call the probe by a name of its own.
void publishProbe()
{
    emscripten::val::global("window").set("tremolandaProbe",
                                          emscripten::val::module_property("tremolandaProbe"));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tremolanda_probe) { emscripten::function("tremolandaProbe", &probe); }

// This runs while the application object is being constructed. The binding above is registered
// during static initialisation, so the module property already exists when publishProbe() copies
// it to the window.
Q_COREAPP_STARTUP_FUNCTION(publishProbe)
