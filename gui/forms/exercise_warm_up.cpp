#include "exercise_warm_up.h"

#include "controls/picture.h"
#include "form1_layout.h"
#include "text/caption_fit.h"
#include "text/faces.h"
#include "text/qt_text.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace tremolanda {
namespace {

// Decoded once, a picture stays in the toolkit's pixmap cache until the window loads it.
void decode(std::string_view path)
{
    [[maybe_unused]] const QPixmap decoded = loadIfPresent(toQString(path));
}

// Draws the caption as its control will, so that the face is loaded and the glyphs are
// rendered at the same scale, into the same kind of image the window paints on.
void drawCaption(const QFont& face, const ControlRow& row, qreal pixelRatio)
{
    const QRect box(QPoint(), toPixels(row.place).size());
    QPixmap scratch(box.size() * pixelRatio);
    scratch.setDevicePixelRatio(pixelRatio);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(face);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     row.caption.empty() ? QStringLiteral("Aa") : toQString(row.caption));
}

// The stretch the control will fit its caption to, found the same way, so that every face the
// fit measures is loaded before "ENTRA"; a room wrong here costs only time, never a pixel.
int fittedStretch(const QFont& face, const ControlRow& row)
{
    if (row.caption.empty() || (row.kind != Kind::Label && row.kind != Kind::Button)) {
        return face.stretch();
    }
    const QRect place = toPixels(row.place);
    QSize room = buttonTextRoom(place.size());
    if (row.kind == Kind::Label) {
        const auto container
            = std::find_if(form1Controls.begin(), form1Controls.end(),
                           [&row](const ControlRow& other) { return other.name == row.container; });
        room = labelTextRoom(place,
                             container == form1Controls.end() ? toPixels(form1Window.client).size()
                                                              : toPixels(container->place).size());
    }
    return fittingStretch(face, toQString(row.caption), room);
}

}  // namespace

ExerciseWarmUp::ExerciseWarmUp(QWidget& titleWindow) : QObject(&titleWindow), titleWindow_(&titleWindow)
{
    // A zero timer fires only when the event loop has nothing else to do.
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &ExerciseWarmUp::step);
    titleWindow.installEventFilter(this);
}

bool ExerciseWarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleWindow_ && event->type() == QEvent::Paint) {
        titleWindow_->removeEventFilter(this);
        // The children and the flush follow the top level's paint, before the loop is idle.
        idle_.start();
    }
    return false;
}

void ExerciseWarmUp::step()
{
    if (titleWindow_.isNull() || !titleWindow_->isVisible()) {
        idle_.stop();
        return;
    }
    if (nextRow_ >= form1Controls.size()) {
        idle_.stop();
        emit finished();
        return;
    }
    const qreal pixelRatio = titleWindow_->devicePixelRatioF();
    if (faces_.empty()) {
        // The error count's text box lays out its empty text in the toolkit's face when made.
        const QFont standard = QApplication::font("QPlainTextEdit");
        QFontMetricsF(standard).height();
        faces_.push_back(standard);
        return;
    }
    const ControlRow& row = form1Controls[nextRow_++];
    QFont face = faceFont(row.font);
    face.setStretch(fittedStretch(face, row));
    const bool newFace = std::find(faces_.begin(), faces_.end(), face) == faces_.end();
    if (newFace) {
        faces_.push_back(face);
    }
    if (newFace || !row.caption.empty()) {
        drawCaption(face, row, pixelRatio);
    }
    decode(row.picture);
    if (pixelRatio > 1.0) {
        decode(row.picture2x);
    }
}

}  // namespace tremolanda
