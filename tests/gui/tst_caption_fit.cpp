// The caption fit: a text too wide for its room is drawn in a narrower stretch of its face,
// the widest that fits; a label's room is only what its container shows, a button's lies inside
// its edge. Rooms are set against each caption's own width, whichever faces are installed.
#include "controls/face_button.h"
#include "support.h"
#include "text/caption_fit.h"
#include "text/faces.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QtTest>

using namespace tremolanda;

namespace {

constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// What the text needs in a room that wide, wrapped at word boundaries as the controls draw it.
QSize needed(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), wrapped, text).size();
}

bool fits(const QFont& font, const QString& text, QSize room)
{
    const QSize size = needed(font, text, room.width());
    return size.width() <= room.width() && size.height() <= room.height();
}

QFont stretched(QFont font, int stretch)
{
    font.setStretch(stretch);
    return font;
}

QString describe(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Narrower than this a caption no longer reads as its face.
constexpr int narrowestStretch = 70;

// Inside the edge and the black outline of the button Enter presses, 4 px on every side.
constexpr int buttonInset = 4;

}  // namespace

Q_DECLARE_METATYPE(FontStyle)

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::filterOffscreenNoise(); }
    void widestStretchThatFits_data();
    void widestStretchThatFits();
    void labelRoomEndsAtContainerEdge_data();
    void labelRoomEndsAtContainerEdge();
    void buttonTextKeepsItsInset_data();
    void buttonTextKeepsItsInset();
};

void CaptionFitTest::widestStretchThatFits_data()
{
    QTest::addColumn<FontStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("widthShare");  // of the caption's width on one line at its own stretch
    QTest::addColumn<int>("lines");  // the room's height, in lines of the face
    QTest::addColumn<bool>("narrowed");

    const FontStyle dialog{Face::Dialog, 8.25, false};
    const FontStyle button{Face::Dialog, 13.5, true};
    const FontStyle count{Face::Serif, 48, true};
    const FontStyle script{Face::Script, 20, false};
    QTest::addRow("room to spare") << dialog << QStringLiteral("Indicativo") << 1.3 << 1 << false;
    QTest::addRow("just its width") << button << QStringLiteral("VERIFICA") << 1.0 << 1 << false;
    QTest::addRow("a hair too narrow") << button << QStringLiteral("VERIFICA") << 0.97 << 1 << true;
    QTest::addRow("a long line a pixel or two too wide")
        << dialog << QStringLiteral("Esatto, adesso premi il pulsante per conoscere il voto...") << 0.995 << 1
        << true;
    QTest::addRow("a tenth too narrow") << dialog << QStringLiteral("Congiuntivo") << 0.9 << 1 << true;
    QTest::addRow("a fifth too narrow, serif") << count << QStringLiteral("27") << 0.8 << 1 << true;
    QTest::addRow("a fifth too narrow, script") << script << QStringLiteral("Tremolanda") << 0.8 << 1 << true;
    QTest::addRow("too long for one line, two to wrap in")
        << dialog << QStringLiteral("trapassato prossimo") << 0.6 << 2 << false;
    QTest::addRow("wraps, and its longer line too wide")
        << dialog << QStringLiteral("trapassato prossimo") << 0.5 << 2 << true;
    QTest::addRow("too long for one line, with no room to wrap")
        << button << QStringLiteral("Prosegui adesso") << 0.85 << 1 << true;
    QTest::addRow("past the narrowest stretch: cut, not squeezed")
        << button << QStringLiteral("VERIFICA") << 0.5 << 1 << false;
}

// The stretch chosen fits, and no wider one does; where even the narrowest would not fit, the
// face keeps its own width and the caption is cut.
void CaptionFitTest::widestStretchThatFits()
{
    QFETCH(FontStyle, style);
    QFETCH(QString, caption);
    QFETCH(double, widthShare);
    QFETCH(int, lines);
    QFETCH(bool, narrowed);
    const QFont font = faceFont(style);
    const QSize natural = needed(font, caption, 1 << 20);
    const int linesHigh
        = needed(font, QStringList(lines, QStringLiteral("Ag")).join(QLatin1Char('\n')), 1 << 20).height();
    const QSize room(static_cast<int>(natural.width() * widthShare), linesHigh);

    const int chosen = fittingStretch(font, caption, room);

    QCOMPARE(chosen < 100, narrowed);
    // Every wider stretch overruns; a caption cut at its own width would overrun in any.
    const bool cut = !fits(stretched(font, chosen), caption, room);
    QVERIFY2(!cut || chosen == 100, qPrintable(QStringLiteral("stretch %1 overruns").arg(chosen)));
    for (int other = cut ? narrowestStretch : chosen + 1; other <= 100; ++other) {
        QVERIFY2(
            !fits(stretched(font, other), caption, room),
            qPrintable(
                QStringLiteral("stretch %1 chosen, %2 fits %3").arg(chosen).arg(other).arg(describe(room))));
    }
}

void CaptionFitTest::labelRoomEndsAtContainerEdge_data()
{
    QTest::addColumn<FontStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("shown");  // how much of the caption's width the container leaves in view

    QTest::addRow("a tense, the frame's edge across its end")
        << FontStyle{Face::Dialog, 8.25, false} << QStringLiteral("Trapassato") << 0.85;
    QTest::addRow("a verb, the frame's edge near its end")
        << FontStyle{Face::Serif, 18, true} << QStringLiteral("siamo andati") << 0.95;
    QTest::addRow("a title, the frame's edge a quarter in")
        << FontStyle{Face::Script, 20, false} << QStringLiteral("Tremolanda") << 0.75;
}

// A label wide enough for its caption, in a frame that cuts it off: the caption fits what shows.
void CaptionFitTest::labelRoomEndsAtContainerEdge()
{
    QFETCH(FontStyle, style);
    QFETCH(QString, caption);
    QFETCH(double, shown);
    const QFont font = faceFont(style);
    const QSize natural = needed(font, caption, 1 << 20);
    constexpr int left = 10;
    QFrame frame;
    frame.resize(left + static_cast<int>(natural.width() * shown), natural.height() * 3);
    QLabel label(&frame);
    label.setFont(font);
    label.setWordWrap(true);
    label.setGeometry(left, 0, natural.width() + 20, natural.height() * 2);
    label.setText(caption);

    fitText(label, caption);

    const QSize room = label.geometry().intersected(frame.rect()).size();
    QVERIFY2(fits(label.font(), caption, room),
             qPrintable(QStringLiteral("needs %1 where the frame shows %2")
                            .arg(describe(needed(label.font(), caption, room.width())), describe(room))));
}

void CaptionFitTest::buttonTextKeepsItsInset_data()
{
    QTest::addColumn<FontStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("spare");  // px the button is wider than its caption

    const FontStyle button{Face::Dialog, 13.5, true};
    QTest::addRow("a caption that would touch the edge") << button << QStringLiteral("VERIFICA") << 0;
    QTest::addRow("a caption that would reach into the outline") << button << QStringLiteral("INIZIA") << 3;
    QTest::addRow("a caption one pixel short of its inset") << button << QStringLiteral("Prosegui") << 7;
    QTest::addRow("a small caption") << FontStyle{Face::Dialog, 8.25, false} << QStringLiteral("ESCI") << 4;
}

// The caption fits inside the button's edge and outline, not merely inside the button.
void CaptionFitTest::buttonTextKeepsItsInset()
{
    QFETCH(FontStyle, style);
    QFETCH(QString, caption);
    QFETCH(int, spare);
    const QFont font = faceFont(style);
    const QSize natural = needed(font, caption, 1 << 20);
    FaceButton button(QColor(0, 255, 255), nullptr);
    button.setFont(font);
    button.resize(natural.width() + spare, natural.height() + 2 * buttonInset + 4);
    button.setText(caption);

    fitText(button, caption);

    const QSize room = button.rect().adjusted(buttonInset, buttonInset, -buttonInset, -buttonInset).size();
    QVERIFY2(fits(button.font(), caption, room),
             qPrintable(QStringLiteral("needs %1 inside the edge, %2")
                            .arg(describe(needed(button.font(), caption, room.width())), describe(room))));
}

QTEST_MAIN(CaptionFitTest)
#include "tst_caption_fit.moc"
