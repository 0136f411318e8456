/*
 * Wraps a caption with QTextLayout and either reports the space it takes or paints it. Measuring
 * and drawing share one layout routine, so both follow the same rules for breaks and line
 * positions. Measuring lays out the whole text, while drawing may stop at the box's bottom and
 * takes the font at the painter's device resolution.
 */
#include "wrapped_text.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tremolanda {
namespace {

constexpr std::uint16_t useTypoMetrics = 0x80;  // fsSelection bit 7

// A big-endian field of an sfnt table; 0 where the table is too short.
template <class Field> Field field(const QByteArray& table, qsizetype offset)
{
    if (table.size() < offset + static_cast<qsizetype>(sizeof(Field))) {
        return 0;
    }
    return qFromBigEndian<Field>(table.constData() + offset);
}

// The text laid out line by line as it is drawn; none past the one that reaches the box's bottom
// unless the whole is wanted.
QRectF layOut(QTextLayout& layout, const QFont& font, const QString& text, const QRectF& box, bool whole)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // QTextLayout breaks a line at U+2028, not at a newline character.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    if (shown.isEmpty()) {
        return {box.topLeft(), QSizeF(0, QFontMetricsF(font).height())};
    }
    const qreal gap = lineGap(font);
    qreal height = -gap;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(0, box.width()));
        height = std::ceil(height + gap);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // The line that crosses the bottom is kept, so its upper part still shows.
        if (!whole && height >= box.height()) {
            break;
        }
    }
    layout.endLayout();
    return {box.topLeft(), QSizeF(width, height)};
}

}  // namespace

qreal lineGap(const QFont& font)
{
    const qreal leading = QFontMetricsF(font).leading();
    if (leading > 0) {
        return leading;
    }
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray os2 = face.fontTable("OS/2");
    const QByteArray hhea = face.fontTable("hhea");
    // The hhea gap is a signed 16-bit field at offset 8, hence the 10 bytes. A gap of 67 units in
    // an em of 2048 at 11 px gives floor(23.03) / 64, about 0.36 px.
    if (!face.isValid() || os2.size() < 78 || hhea.size() < 10 || face.unitsPerEm() <= 0
        || (field<std::uint16_t>(os2, 62) & useTypoMetrics) != 0) {
        return leading;
    }
    // In 1/64 px, as Qt's own metrics come.
    return std::floor(field<std::int16_t>(hhea, 8) * face.pixelSize() * 64 / face.unitsPerEm()) / 64;
}

QRectF wrappedTextBounds(const QFont& font, const QString& text, const QRectF& box)
{
    QTextLayout layout;
    return layOut(layout, font, text, box, true);
}

void drawWrappedText(QPainter& painter, const QFont& font, const QString& text, const QRectF& box)
{
    QTextLayout layout;
    const QRectF bounds = layOut(layout, QFont(font, painter.device()), text, box, false);
    if (text.isEmpty()) {
        return;
    }
    // A word wider than the box cannot wrap, so the bounds can overrun sideways as well as below.
    const bool clip = !box.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        layout.lineAt(i).draw(&painter, box.topLeft());
    }
    if (clip) {
        painter.restore();
    }
}

}  // namespace tremolanda
