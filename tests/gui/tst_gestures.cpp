// One gesture, one press: sequences of presses and releases with the times and places a desktop
// gives them, handed to Qt as a platform hands them over, so that Qt's own double-click events
// and the program's gesture filter meet them on the real exercise window.
#include "forms/form1.h"
#include "support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyleHints>
#include <QtTest>

using namespace tremolanda;

namespace {

// One mouse or key event; a key left at Key_unknown marks a mouse event, and play() branches on
// that. The defaults let click(), keyDown() and keyUp() name just the fields they need, in the
// order declared here.
struct Input {
    QEvent::Type type;
    int at;  // milliseconds after the sequence starts
    // A mouse event: where the pointer is, by the control found there as the sequence starts.
    QString control{};
    // Offset in pixels from the control's centre.
    QPoint moved{};
    Qt::MouseButton mouseButton = Qt::LeftButton;
    // A key event, for whichever control has the focus by then.
    Qt::Key key = Qt::Key_unknown;
    bool markedAsRepeat = false;
};

using Inputs = QList<Input>;

// A click: the press, and its release 40 ms later.
Inputs click(const QString& control, int at, QPoint moved = {}, Qt::MouseButton mouseButton = Qt::LeftButton)
{
    return {{.type = QEvent::MouseButtonPress,
             .at = at,
             .control = control,
             .moved = moved,
             .mouseButton = mouseButton},
            {.type = QEvent::MouseButtonRelease,
             .at = at + 40,
             .control = control,
             .moved = moved,
             .mouseButton = mouseButton}};
}

Input keyDown(Qt::Key key, int at, bool markedAsRepeat = false)
{
    return {.type = QEvent::KeyPress, .at = at, .key = key, .markedAsRepeat = markedAsRepeat};
}

Input keyUp(Qt::Key key, int at) { return {.type = QEvent::KeyRelease, .at = at, .key = key}; }

// Asked of Qt rather than fixed, so the rows sit right on the limits whatever the platform's
// settings are.
int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
int distance() { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }

// Each sequence well after the one before, as the filter is one for the whole program.
quint64 nextStart()
{
    // Kept between calls: the first sequence starts at 1,100,000 ms and the next at 1,200,000, so
    // a row's first press is far outside the double-click time of the row before.
    static quint64 start = 1'000'000;
    start += 100'000;
    return start;
}

// Places are all worked out before anything is sent, so a later click goes to the same point even
// when the first has changed what is there. Times are stamped on the events, not waited for. It
// returns void because QVERIFY leaves through a bare return.
void play(Form1& window, const Inputs& inputs)
{
    QWindow* handle = window.windowHandle();
    QHash<QString, QPoint> places;
    for (const Input& input : inputs) {
        if (!input.control.isEmpty() && !places.contains(input.control)) {
            const auto* control = window.findChild<QWidget*>(input.control);
            QVERIFY2(control != nullptr, qPrintable(input.control));
            places.insert(input.control, control->mapTo(&window, control->rect().center()));
        }
    }
    const quint64 start = nextStart();
    for (const Input& input : inputs) {
        const quint64 time = start + static_cast<quint64>(input.at);
        if (input.key == Qt::Key_unknown) {
            const QPoint local = places.value(input.control) + input.moved;
            const bool press = input.type == QEvent::MouseButtonPress;
            // Handed in at window level, so Qt finds the control under the point by itself and
            // turns a quick second press into a double-click event. The first button argument is
            // what is held after the event: the button on a press, none on a release.
            qt_handleMouseEvent(handle, local, window.mapToGlobal(local),
                                press ? input.mouseButton : Qt::NoButton, input.mouseButton, input.type,
                                Qt::NoModifier, static_cast<int>(time));
            continue;
        }
        // Looked up for each key event, since an earlier event may have moved the focus, as the
        // click does in the Space rows.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        const QString text = input.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(input.type, input.key, Qt::NoModifier, text, input.markedAsRepeat);
        // Without this each key event would carry time 0, and a new press could not be told from a
        // repeat by its time.
        event.setTimestamp(time);
        QApplication::sendEvent(focus, &event);
    }
}

// The rows expect one name at most, so the order in which the boxes are found does not matter.
QStringList tickedBoxes(const Form1& window)
{
    QStringList ticked;
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (box->isChecked()) {
            ticked << box->objectName();
        }
    }
    return ticked;
}

}  // namespace

Q_DECLARE_METATYPE(Inputs)

class GesturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void onePressPerGesture_data();
    void onePressPerGesture();
};

// The counts are totals since the window opened, preparation included: two checks before and one
// by the gesture make 3.
void GesturesTest::onePressPerGesture_data()
{
    QTest::addColumn<int>("checksBefore");  // -1: the window as loaded; else the first item presented
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<int>("advances");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("ticked");

    const int t = interval();
    const int d = distance();
    const QString advance = QStringLiteral("Command1");
    const QString check = QStringLiteral("Command2");
    const QString indicativo = QStringLiteral("Check1(0)");
    const QStringList none;

    // Clicks on one place: the second click lands on whatever the first has put there.
    QTest::addRow("one click on INIZIA") << -1 << click(advance, 0) << 1 << 0 << 0 << none;
    // The second click falls on Command2, which has taken the place of Command1; were it to act,
    // checks would be 1.
    QTest::addRow("double click on INIZIA, VERIFICA in its place")
        << -1 << click(advance, 0) + click(advance, t / 2) << 1 << 0 << 0 << none;
    // One millisecond inside the limit. Nothing is ticked, so the one check is also an error.
    QTest::addRow("double click on VERIFICA, staying in place")
        << 0 << click(check, 0) + click(check, t - 1) << 1 << 1 << 1 << none;
    // The third check brings Command1 back; a second click that acted would make advances 2.
    QTest::addRow("double click on the item's last VERIFICA, Prosegui in its place")
        << 2 << click(check, 0) + click(check, t / 2) << 1 << 3 << 3 << none;
    QTest::addRow("double click on Prosegui, VERIFICA in its place")
        << 3 << click(advance, 0) + click(advance, t / 2) << 2 << 3 << 3 << none;
    // The time limit itself is outside: at exactly t a new gesture begins.
    QTest::addRow("second click at the double-click time")
        << 0 << click(check, 0) + click(check, t) << 1 << 2 << 2 << none;
    // The distance limit itself is inside: a shift of d is still the same place, one of d + 1 is
    // another.
    QTest::addRow("second click within the distance, horizontally")
        << 0 << click(check, 0) + click(check, t / 2, {d, 0}) << 1 << 1 << 1 << none;
    QTest::addRow("second click past the distance, horizontally")
        << 0 << click(check, 0) + click(check, t / 2, {-d - 1, 0}) << 1 << 2 << 2 << none;
    QTest::addRow("second click within the distance, vertically")
        << 0 << click(check, 0) + click(check, t / 2, {0, -d}) << 1 << 1 << 1 << none;
    QTest::addRow("second click past the distance, vertically")
        << 0 << click(check, 0) + click(check, t / 2, {0, d + 1}) << 1 << 2 << 2 << none;
    // A triple click is one gesture too: each click is measured from the one before.
    QTest::addRow("triple click, each click within the time of the one before")
        << 0 << click(check, 0) + click(check, t - 1) + click(check, 2 * t - 2) << 1 << 1 << 1 << none;
    // With t at 400 the presses come at 0, 399 and 799: the third is 400 after the second and
    // acts. In the row before it comes at 798, 399 after the second, and does not, so even an
    // ignored click is the one the next is measured from.
    QTest::addRow("third click past the double-click time of the second")
        << 0 << click(check, 0) + click(check, t - 1) + click(check, 2 * t - 1) << 1 << 2 << 2 << none;
    // The right click presses nothing and must not use up the left click that follows it.
    QTest::addRow("a right click, then a left click within the time")
        << 0 << click(check, 0, {}, Qt::RightButton) + click(check, t / 2) << 1 << 1 << 1 << none;

    // Boxes, and clicks on two controls far apart.
    QTest::addRow("double click on a box ticks it")
        << 0 << click(indicativo, 0) + click(indicativo, t / 2) << 1 << 0 << 0 << QStringList{indicativo};
    QTest::addRow("a box clicked twice past the time is ticked and unticked")
        << 0 << click(indicativo, 0) + click(indicativo, t) << 1 << 0 << 0 << none;
    // Quick, but on another place, so both clicks act; Indicativo is the right answer here, hence
    // no error.
    QTest::addRow("Indicativo ticked, VERIFICA pressed at once")
        << 0 << click(indicativo, 0) + click(check, t / 4) << 1 << 1 << 0 << QStringList{indicativo};
    QTest::addRow("Indicativo ticked, then a double click on VERIFICA")
        << 0 << click(indicativo, 0) + click(check, t / 4) + click(check, t / 2) << 1 << 1 << 0
        << QStringList{indicativo};

    // Keys, on the focus the first item leaves on a mood box: Enter presses VERIFICA.
    QTest::addRow("Enter pressed and released")
        << 0 << Inputs{keyDown(Qt::Key_Return, 0), keyUp(Qt::Key_Return, 60)} << 1 << 1 << 1 << none;
    // A held key can arrive as a release and a press with the same time, here 300, and no repeat
    // mark; that press still belongs to the first hold.
    QTest::addRow("Enter held: its repeat at the instant of a release")
        << 0
        << Inputs{keyDown(Qt::Key_Return, 0), keyUp(Qt::Key_Return, 300), keyDown(Qt::Key_Return, 300),
                  keyUp(Qt::Key_Return, 340)}
        << 1 << 1 << 1 << none;
    QTest::addRow("Enter held: its repeat marked as one")
        << 0
        << Inputs{keyDown(Qt::Key_Return, 0), keyDown(Qt::Key_Return, 300, true), keyUp(Qt::Key_Return, 340)}
        << 1 << 1 << 1 << none;
    // One millisecond between release and press is enough to make a second press.
    QTest::addRow("Enter pressed again a millisecond after its release")
        << 0
        << Inputs{keyDown(Qt::Key_Return, 0), keyUp(Qt::Key_Return, 300), keyDown(Qt::Key_Return, 301),
                  keyUp(Qt::Key_Return, 340)}
        << 1 << 2 << 2 << none;
    // The same pattern as the held key, but 50 ms after the first press instead of 300: too early
    // for auto-repeat, so it counts.
    QTest::addRow("Enter pressed twice at one instant, sooner than any repeat")
        << 0
        << Inputs{keyDown(Qt::Key_Return, 0), keyUp(Qt::Key_Return, 50), keyDown(Qt::Key_Return, 50),
                  keyUp(Qt::Key_Return, 90)}
        << 1 << 2 << 2 << none;
    // A click ticks the box and gives it the focus; Space then toggles it.
    QTest::addRow("Space held on a box: its repeat at the instant of a release") << 0
                                                                                 << click(indicativo, 0)
            + Inputs{keyDown(Qt::Key_Space, t), keyUp(Qt::Key_Space, t + 300),
                     keyDown(Qt::Key_Space, t + 300), keyUp(Qt::Key_Space, t + 340)}
                                                                                 << 1 << 0 << 0 << none;
    // The click ticks, the first Space unticks and the second ticks again. In the row before, the
    // repeat is dropped and the box stays unticked.
    QTest::addRow("Space on a box again a millisecond after its release") << 0
                                                                          << click(indicativo, 0)
            + Inputs{keyDown(Qt::Key_Space, t), keyUp(Qt::Key_Space, t + 300),
                     keyDown(Qt::Key_Space, t + 301),
                     keyUp(Qt::Key_Space, t + 340)} << 1 << 0 << 0 << QStringList{indicativo};
}

void GesturesTest::onePressPerGesture()
{
    QFETCH(int, checksBefore);
    QFETCH(Inputs, inputs);
    QFETCH(int, advances);
    QFETCH(int, checks);
    QFETCH(int, errors);
    QFETCH(QStringList, ticked);

    Form1 window;
    window.show();
    window.activateWindow();
    // play() sends keys to the focus widget, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (checksBefore == 0) {
        // click() presses the button without a mouse event, so this cannot pass for the first half
        // of a double click in the sequence.
        testing::button(window, "Command1").click();
    }
    // Does nothing for -1 or 0. Each step is answered wrongly, so errors rise along with checks.
    for (int i = 0; i < checksBefore; ++i) {
        testing::answerStep(window, expected::steps.at(static_cast<std::size_t>(i)), false);
    }

    play(window, inputs);
    QCOMPARE(window.drill().advanceCount(), advances);
    QCOMPARE(window.drill().checkCount(), checks);
    QCOMPARE(window.drill().errorCount(), errors);
    QCOMPARE(tickedBoxes(window), ticked);
}

QTEST_MAIN(GesturesTest)
#include "tst_gestures.moc"
