// The drill's operations on the real exercise window: each changes exactly its property of
// its control, reads back what the pupil did, and refuses what no control can do.
#include "forms/form1.h"
#include "support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <array>
#include <functional>
#include <map>
#include <stdexcept>

using namespace tremolanda;

namespace {

using Operation = std::function<void(BoardView&)>;

// Every property the drill can touch, of every control, as text for comparison.
std::map<QString, QString> properties(const Form1& window)
{
    std::map<QString, QString> seen;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Unnamed widgets and Qt's own inner ones, such as a scroll area's viewport, are left out:
        // the object name is the key, and names shared by several widgets would overwrite one
        // another's entries.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        seen[name + ".enabled"] = widget->isEnabled() ? "yes" : "no";
        // isHidden() reports whether the widget itself was hidden, not whether it is on screen, so
        // the reading does not depend on the state of its parents.
        seen[name + ".visible"] = widget->isHidden() ? "no" : "yes";
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            seen[name + ".caption"] = label->text();
            seen[name + ".colour"] = label->palette().color(QPalette::WindowText).name();
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // The index is Qt::CheckState, where 1 is partially checked and 2 is checked, while
            // the board counts 1 as ticked and 2 as grey. A ticked box has state 2 and so reads
            // "1".
            constexpr std::array values{"0", "2", "1"};  // unticked, grey, ticked
            seen[name + ".value"]
                = QString::fromLatin1(values.at(static_cast<std::size_t>(box->checkState())));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A QCheckBox is a QAbstractButton too, so this branch has to come after the one for
            // boxes; before it, a box would record its caption and not its value.
            seen[name + ".caption"] = button->text();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            seen[name + ".text"] = text->toPlainText();
        }
    }
    return seen;
}

// Returns the entries of after whose value differs from before. Both maps must come from the same
// window with the same named widgets, as at() throws for a key that before does not have.
std::map<QString, QString> changes(const std::map<QString, QString>& before,
                                   const std::map<QString, QString>& after)
{
    std::map<QString, QString> changed;
    for (const auto& [key, value] : after) {
        if (before.at(key) != value) {
            changed[key] = value;
        }
    }
    return changed;
}

}  // namespace

// Lets an Operation travel through QVariant, which is how addColumn() and QFETCH hand the rows to
// the tests. The macro specialises a template of the global namespace, so it stands outside the
// unnamed one.
Q_DECLARE_METATYPE(Operation)

class BoardViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    // Qt Test fills the table from the slot with the _data suffix, then runs the slot of the plain
    // name once for each row.
    void changesExactlyItsProperty_data();
    void changesExactlyItsProperty();
    void readsWhatThePupilTicked();
    void greyBoxTogglesOnlyBetweenZeroAndOne();
    void disablingKeepsTheTick();
    void focusGoesToVerifica();
    void longMessageKeepsTheBox();
    void refuses_data();
    void refuses();
};

// Each row holds an operation, the one key of properties() it may change, and the value found
// there afterwards. The control must start with a different value, since an unchanged property
// does not show up in changes().
void BoardViewTest::changesExactlyItsProperty_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    QTest::addRow("verb into Label2")
        << Operation([](BoardView& v) { v.SetCaption(Label2, "tu abbia studiato"); }) << "Label2.caption"
        << "tu abbia studiato";
    // The accented letter takes two bytes in UTF-8; a caption converted byte by byte would show
    // two wrong characters and fail here.
    QTest::addRow("message into Label30")
        << Operation([](BoardView& v) { v.SetCaption(Label30, "Continua così"); }) << "Label30.caption"
        << u8"Continua così";
    // The index is the control's own number, not its position: 15 exists although 14 does not, as
    // refuses_data() relies on.
    QTest::addRow("tense into Label3(15), the fourth right")
        << Operation([](BoardView& v) { v.SetCaption(Label3(15), "futuro anteriore"); })
        << "Label3(15).caption"
        << "futuro anteriore";
    QTest::addRow("caption of Command1")
        << Operation([](BoardView& v) { v.SetCaption(Command1, "VOTO"); }) << "Command1.caption"
        << "VOTO";
    QTest::addRow("count into Text1")
        << Operation([](BoardView& v) { v.SetText(Text1, "12"); }) << "Text1.text"
        << "12";
    // The three components come back through QColor::name() as lower-case hexadecimal: 255, 0, 0
    // reads "#ff0000".
    QTest::addRow("red message line")
        << Operation([](BoardView& v) { v.SetForeColor(Label30, {255, 0, 0}); }) << "Label30.colour"
        << "#ff0000";
    QTest::addRow("tick Check1(26), the second plural")
        << Operation([](BoardView& v) { v.SetValue(Check1(26), 1); }) << "Check1(26).value"
        << "1";
    QTest::addRow("grey Check1(25)") << Operation([](BoardView& v) { v.SetValue(Check1(25), 2); })
                                     << "Check1(25).value"
                                     << "2";
    QTest::addRow("enable Check1(14)")
        << Operation([](BoardView& v) { v.SetEnabled(Check1(14), true); }) << "Check1(14).enabled"
        << "yes";
    QTest::addRow("disable Command1")
        << Operation([](BoardView& v) { v.SetEnabled(Command1, false); }) << "Command1.enabled"
        << "no";
    // Command2 is hidden and Command1 shown in a freshly loaded window, so this row and the next
    // each make a real change.
    QTest::addRow("show Command2") << Operation([](BoardView& v) { v.SetVisible(Command2, true); })
                                   << "Command2.visible"
                                   << "yes";
    QTest::addRow("hide Command1") << Operation([](BoardView& v) { v.SetVisible(Command1, false); })
                                   << "Command1.visible"
                                   << "no";
    QTest::addRow("show Image4") << Operation([](BoardView& v) { v.SetVisible(Image(4), true); })
                                 << "Image4.visible"
                                 << "yes";
}

void BoardViewTest::changesExactlyItsProperty()
{
    QFETCH(Operation, operation);
    QFETCH(QString, property);
    QFETCH(QString, value);

    // A new window for each row, so that no row starts from what an earlier one changed.
    Form1 window;
    window.show();
    std::map<Control, QWidget*> controls;
    for (const Control box : allBoxes) {
        controls[box] = window.control(box);
    }
    // The controls besides the boxes that the rows name. A row for another control needs it added
    // here, as the board refuses a control that is missing from its map.
    for (const Control one : {Label2, Label30, Text1, Command1, Command2, Label3(15), Image(4)}) {
        controls[one] = window.control(one);
    }
    QtBoardView board(controls);
    // Taken after show(), so that whatever showing the window alters is not counted as the
    // operation's doing.
    const auto before = properties(window);
    operation(board);
    // The whole map is compared, so the test fails if nothing changed, and also if a second
    // property changed anywhere in the window.
    const std::map<QString, QString> expected{{property, value}};
    QCOMPARE(changes(before, properties(window)), expected);
}

void BoardViewTest::readsWhatThePupilTicked()
{
    Form1 window;
    window.show();
    // Presents the first item, which opens the mood boxes; a disabled box would ignore the click
    // and the key below.
    testing::button(window, "Command1").click();
    std::map<Control, QWidget*> controls{{Check1(2), window.control(Check1(2))}};
    QtBoardView board(controls);
    QCOMPARE(board.GetValue(Check1(2)), 0);
    QTest::mouseClick(window.control(Check1(2)), Qt::LeftButton);
    QCOMPARE(board.GetValue(Check1(2)), 1);
    QTest::keyClick(window.control(Check1(2)), Qt::Key_Space);
    QCOMPARE(board.GetValue(Check1(2)), 0);
}

void BoardViewTest::greyBoxTogglesOnlyBetweenZeroAndOne()
{
    Form1 window;
    window.show();
    QWidget* box = window.control(Check1(5));
    // No item is presented here, so the box is enabled by hand to make it take clicks.
    box->setEnabled(true);
    std::map<Control, QWidget*> controls{{Check1(5), box}};
    QtBoardView board(controls);
    board.SetValue(Check1(5), 2);
    QCOMPARE(board.GetValue(Check1(5)), 2);
    // A three-state box cycles through unticked, grey and ticked, so one starting from grey would
    // be grey again at the third click. Four clicks go past that point.
    for (int click = 0; click < 4; ++click) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(board.GetValue(Check1(5)) == 0 || board.GetValue(Check1(5)) == 1);
    }
}

void BoardViewTest::disablingKeepsTheTick()
{
    Form1 window;
    window.show();
    QWidget* box = window.control(Check1(0));
    std::map<Control, QWidget*> controls{{Check1(0), box}};
    QtBoardView board(controls);
    board.SetEnabled(Check1(0), true);
    QTest::mouseClick(box, Qt::LeftButton);
    board.SetEnabled(Check1(0), false);
    QCOMPARE(board.GetValue(Check1(0)), 1);
    // The box is disabled by now, so this click must not undo the tick made while it was enabled.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(board.GetValue(Check1(0)), 1);
}

void BoardViewTest::focusGoesToVerifica()
{
    Form1 window;
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the
    // comparison below needs an active window first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    std::map<Control, QWidget*> controls{{Command2, window.control(Command2)}};
    QtBoardView board(controls);
    // Command2 is hidden at load, and the board refuses the focus to a hidden control.
    board.SetVisible(Command2, true);
    board.SetFocus(Command2);
    QCOMPARE(QApplication::focusWidget(), window.control(Command2));
}

void BoardViewTest::longMessageKeepsTheBox()
{
    Form1 window;
    window.show();
    QWidget* line = window.control(Label30);
    const QRect box = line->geometry();
    std::map<Control, QWidget*> controls{{Label30, line}};
    QtBoardView board(controls);
    board.SetCaption(Label30,
                     "Ti sei confuso: era passato prossimo. Analizza le persone.... "
                     "Ti sei confuso: era passato prossimo. Analizza le persone....");
    // A label's new text posts a layout request. It has to be handled before the comparison, or a
    // box about to grow would still show its old geometry.
    QApplication::processEvents();
    QCOMPARE(line->geometry(), box);
}

// The rows cover controls that do not exist, values outside 0 to 2, properties a control's kind
// does not have, and controls that cannot take the focus at that moment.
void BoardViewTest::refuses_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addRow("Label3(14), which does not exist")
        << Operation([](BoardView& v) { v.SetCaption(Label3(14), "x"); });
    QTest::addRow("Check1(18), which does not exist")
        << Operation([](BoardView& v) { v.GetValue(Check1(18)); });
    QTest::addRow("a value no box holds") << Operation([](BoardView& v) { v.SetValue(Check1(0), 3); });
    QTest::addRow("a negative value") << Operation([](BoardView& v) { v.SetValue(Check1(0), -1); });
    QTest::addRow("text into a label") << Operation([](BoardView& v) { v.SetText(Label30, "1"); });
    QTest::addRow("colour of a button")
        << Operation([](BoardView& v) { v.SetForeColor(Command1, {255, 0, 0}); });
    QTest::addRow("value of a label") << Operation([](BoardView& v) { v.GetValue(Label3(0)); });
    // refuses() presents no item, so in this row VERIFICA is still hidden and in the next one
    // Check1(7) is still disabled.
    QTest::addRow("focus to hidden VERIFICA") << Operation([](BoardView& v) { v.SetFocus(Command2); });
    QTest::addRow("focus to a disabled box") << Operation([](BoardView& v) { v.SetFocus(Check1(7)); });
}

void BoardViewTest::refuses()
{
    QFETCH(Operation, operation);
    Form1 window;
    window.show();
    std::map<Control, QWidget*> controls;
    for (const Control box : allBoxes) {
        controls[box] = window.control(box);
    }
    // These are in the map so that their rows are refused for the control's kind or state, not for
    // being missing. Label3(14) and Check1(18) are left out on purpose.
    for (const Control one : {Label30, Command1, Command2, Label3(0)}) {
        controls[one] = window.control(one);
    }
    QtBoardView board(controls);
    const auto before = properties(window);
    // Any exception derived from std::exception will do; the rows do not ask for a particular
    // type.
    QVERIFY_THROWS_EXCEPTION(std::exception, operation(board));
    // A refusal must come before any change: an operation that altered a control and then threw
    // would fail here.
    QVERIFY(changes(before, properties(window)).empty());
}

// Supplies main() with a QApplication, which widgets need. The test class is declared in a .cpp,
// so its moc output is included after it.
QTEST_MAIN(BoardViewTest)
#include "tst_board_view.moc"
