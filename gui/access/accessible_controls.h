#pragma once

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace tremolanda {

// An answer box as a screen reader sees it: named by the label that captions it (the label
// whose buddy it is), even where the label lies in another container, and linked to it.
// Its toggle action ticks or unticks it as a click would.
class AnswerBoxAccessible final : public QAccessibleWidget {
public:
    explicit AnswerBoxAccessible(QCheckBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QCheckBox* box() const;
    QLabel* caption() const;
};

// A label: named by its text, linked to the control it captions (its buddy). A label whose
// every new text is news to the pupil (the verb, the message) is a notification, which
// screen readers speak whenever it is shown anew, wherever the focus is.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label);

    static void markAsNotification(QLabel& label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QLabel* label() const;
};

// The error count: a read-only display whose value is the number it shows.
class ErrorCountAccessible final : public QAccessibleWidget,
                                   public QAccessibleValueInterface,
                                   public QAccessibleTextInterface {
public:
    explicit ErrorCountAccessible(QPlainTextEdit* box);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The box's viewport and scroll bars are no parts of the count.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString shown() const;
};

// Qt's factory hook: the program's check boxes are all answer boxes, its one text box is the
// error count, its pictures are graphics, and its labels are labels as above. Qt owns what
// it returns.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

}  // namespace tremolanda
