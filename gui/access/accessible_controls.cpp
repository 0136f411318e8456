/*
 * Gives screen readers a view of the window's controls. accessibleControl chooses an adapter by
 * the class name Qt passes in, and Qt then puts its questions to that adapter. Texts and states
 * are read from the widget when asked, so nothing has to keep a copy in step. A caption and its
 * box are joined from both ends: the box searches its window for the label, and the label follows
 * its buddy pointer.
 */
#include "accessible_controls.h"

#include "controls/picture.h"

#include <QWidget>

#include <limits>

namespace tremolanda {

AnswerBoxAccessible::AnswerBoxAccessible(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

QCheckBox* AnswerBoxAccessible::box() const { return static_cast<QCheckBox*>(widget()); }

// Looked up on every question, so the answer follows the labels as they are now.
QLabel* AnswerBoxAccessible::caption() const
{
    // findChildren goes through the window at every depth, so a label in another frame is found.
    // If two labels share the buddy, the first one found wins.
    for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
        if (label->buddy() == widget()) {
            return label;
        }
    }
    return nullptr;
}

QString AnswerBoxAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget by hand outranks the caption, and questions other than the name
    // keep Qt's answer.
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
        return QAccessibleWidget::text(t);
    }
    // An empty caption leaves the box without a name; the box itself has no text.
    const QLabel* label = caption();
    return label != nullptr ? label->text() : QString();
}

QAccessible::State AnswerBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = box()->checkState() == Qt::Checked;
    state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AnswerBoxAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    QLabel* label = caption();
    if ((match & QAccessible::Label) == 0 || label == nullptr) {
        return related;
    }
    // Qt itself finds a caption only among the box's siblings.
    QAccessibleInterface* captionInterface = QAccessible::queryAccessibleInterface(label);
    const QPair<QAccessibleInterface*, QAccessible::Relation> link{captionInterface, QAccessible::Label};
    // The base class may already have listed a sibling caption. Qt keeps one interface per widget,
    // so comparing pointers is enough to avoid naming it twice.
    if (!related.contains(link)) {
        related.append(link);
    }
    return related;
}

QStringList AnswerBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
        names.prepend(toggleAction());
    }
    return names;
}

void AnswerBoxAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction()) {
        // click() takes the path of a user's press: it runs nextCheckState and emits clicked,
        // which setCheckState alone would not.
        box()->click();  // does nothing on a disabled box, as a click with the mouse
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

namespace {

// Looked up when asked, so the mark may come after Qt first asked about the label.
constexpr const char* notificationMark = "tremolandaNotification";

}  // namespace

LabelAccessible::LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

// The mark is a dynamic property on the label itself, so it can be set before any interface
// exists.
void LabelAccessible::markAsNotification(QLabel& label) { label.setProperty(notificationMark, true); }

QLabel* LabelAccessible::label() const { return static_cast<QLabel*>(widget()); }

QAccessible::Role LabelAccessible::role() const
{
    return label()->property(notificationMark).toBool() ? QAccessible::Notification : QAccessible::StaticText;
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
        return QAccessibleWidget::text(t);
    }
    return label()->text();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) != 0 && label()->buddy() != nullptr) {
        related.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    }
    return related;
}

ErrorCountAccessible::ErrorCountAccessible(QPlainTextEdit* box) :
    QAccessibleWidget(box, QAccessible::StaticText)
{
}

QString ErrorCountAccessible::shown() const { return static_cast<QPlainTextEdit*>(widget())->toPlainText(); }

// The caller gets a bare void pointer, so the cast to the exact base has to happen here: with
// several base classes, each may lie at its own address within the object.
void* ErrorCountAccessible::interface_cast(QAccessible::InterfaceType t)
{
    switch (t) {
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    default: return QAccessibleWidget::interface_cast(t);
    }
}

QString ErrorCountAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
}

QAccessible::State ErrorCountAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

// Empty before the first error count is written.
QVariant ErrorCountAccessible::currentValue() const
{
    bool isNumber = false;
    // "12" gives 12, while an empty box fails the conversion and gives an invalid QVariant, so a
    // missing count is not mistaken for zero errors.
    const int count = shown().toInt(&isNumber);
    return isNumber ? QVariant(count) : QVariant();
}

// The range is 0 to 32767. It only informs the reader: currentValue does not clamp to it.
QVariant ErrorCountAccessible::maximumValue() const { return std::numeric_limits<std::int16_t>::max(); }

QVariant ErrorCountAccessible::minimumValue() const { return 0; }

QVariant ErrorCountAccessible::minimumStepSize() const { return 1; }

void ErrorCountAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ErrorCountAccessible::text(int startOffset, int endOffset) const
{
    // endOffset is exclusive: 1 to 3 of "127" gives "27".
    return shown().mid(startOffset, endOffset - startOffset);
}

int ErrorCountAccessible::characterCount() const { return static_cast<int>(shown().size()); }

QString ErrorCountAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

// Qt asks with the object's own class first, then with each base class in turn until a factory
// answers. That is how an AnswerBox, not named here, is met as a QCheckBox and a CaptionLabel as a
// QLabel; nullptr lets the search go on.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(QCheckBox::staticMetaObject.className())) {
        return new AnswerBoxAccessible(static_cast<QCheckBox*>(object));
    }
    if (className == QLatin1String(QPlainTextEdit::staticMetaObject.className())) {
        return new ErrorCountAccessible(static_cast<QPlainTextEdit*>(object));
    }
    if (className == QLatin1String(QLabel::staticMetaObject.className())) {
        return new LabelAccessible(static_cast<QLabel*>(object));
    }
    if (className == QLatin1String(Picture::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace tremolanda
