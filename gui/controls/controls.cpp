#include "controls.h"

#include "answer_box.h"
#include "caption_label.h"
#include "face_button.h"
#include "picture.h"
#include "text/caption_fit.h"
#include "text/faces.h"
#include "text/qt_text.h"

#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

#include <memory>
#include <stdexcept>

namespace tremolanda {
namespace {

const QColor etchedLight(255, 255, 255);
const QColor etchedDark(159, 159, 159);

// The program's icon at every side the desktop's icons are drawn at, "16x16" to "256x256".
const QString windowIconFolder = QStringLiteral(":/icons/hicolor");

QIcon windowIcon()
{
    QIcon icon;
    for (const QString& side : QDir(windowIconFolder).entryList(QDir::Dirs)) {
        // As pixmaps, the sides are decoded once: the second window finds them in the pixmap cache.
        icon.addPixmap(
            QPixmap(windowIconFolder + QLatin1Char('/') + side + QStringLiteral("/apps/tremolanda.png")));
    }
    return icon;
}

// Labels, frames and check boxes draw their own opaque background.
void paintBackground(QWidget& widget, Colour back)
{
    QPalette colours = widget.palette();
    colours.setColor(widget.backgroundRole(), toQColor(back));
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

QWidget* makeLabel(const ControlRow& row, Colour back, QWidget* parent)
{
    auto* label = new CaptionLabel(toQString(row.caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    paintBackground(*label, back);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, toQColor(row.fore.value_or(standardText)));
    label->setPalette(colours);
    return label;
}

QWidget* makeFrame(Colour back, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched in
    frame->setLineWidth(1);
    paintBackground(*frame, back);
    // The etched lines as the light scheme draws them, whatever the desktop's scheme.
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Light, etchedLight);
    colours.setColor(QPalette::Dark, etchedDark);
    frame->setPalette(colours);
    return frame;
}

QWidget* makeCheckBox(Colour back, QWidget* parent)
{
    // No caption: in so small a box only the square shows, and the focus mark goes round it.
    auto* box = new AnswerBox(parent);
    paintBackground(*box, back);
    return box;
}

QWidget* makeButton(const ControlRow& row, Colour back, QWidget* parent)
{
    auto* button = new FaceButton(toQColor(back), parent);
    button->setText(toQString(row.caption));
    return button;
}

// The error count: shown, never edited or focused, and kept black on white rather than
// greyed out, so the count stays legible.
QWidget* makeTextBox(const ControlRow& row, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->setFocusPolicy(Qt::NoFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDocumentMargin(1);
    box->viewport()->setCursor(Qt::ArrowCursor);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, toQColor(row.fore.value_or(standardText)));
    colours.setColor(QPalette::Base, toQColor(standardTextBoxBack));
    box->setPalette(colours);
    return box;
}

QWidget* makePicture(const ControlRow& row, QWidget* parent)
{
    return new Picture(toQString(row.picture), toQString(row.picture2x), row.border, parent);
}

QWidget* makeControl(const ControlRow& row, Colour windowBack, QWidget* parent)
{
    const Colour back = row.back.value_or(windowBack);
    switch (row.kind) {
    case Kind::Button: return makeButton(row, back, parent);
    case Kind::TextBox: return makeTextBox(row, parent);
    case Kind::CheckBox: return makeCheckBox(back, parent);
    case Kind::Frame: return makeFrame(back, parent);
    case Kind::Picture: return makePicture(row, parent);
    case Kind::Label: return makeLabel(row, back, parent);
    }
    throw std::invalid_argument("unknown control kind");
}

}  // namespace

QColor toQColor(Colour colour) { return {colour.red, colour.green, colour.blue}; }

ControlsByName buildControls(QWidget& window, const WindowRow& windowRow, std::span<const ControlRow> rows)
{
    ControlsByName controls;
    for (const ControlRow& row : rows) {
        QWidget* parent = row.container.empty() ? &window : controls.at(row.container);
        QWidget* control = makeControl(row, windowRow.back, parent);
        control->setObjectName(toQString(row.name));
        control->setFont(faceFont(row.font));
        control->setGeometry(toPixels(row.place));
        if (!row.caption.empty()) {
            fitText(*control, toQString(row.caption));
        }
        control->setEnabled(row.enabled);
        control->setHidden(!row.visible);
        // Each row goes behind those before it in its container.
        control->lower();
        controls.emplace(row.name, control);
    }
    return controls;
}

void applyWindowRow(QWidget& window, const WindowRow& row)
{
    window.setWindowTitle(toQString(row.caption));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, toQColor(row.back));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.setWindowIcon(windowIcon());
}

}  // namespace tremolanda
