// The program's own start: while the title window waits for "ENTRA", the warm-up loads every
// font engine the exercise window then draws with, so that "ENTRA" loads none. The engines are
// counted in the toolkit's font cache, the one place every engine goes when it is loaded.
#include "forms/exercise_warm_up.h"
#include "forms/form1.h"
#include "forms/form2.h"
#include "program.h"
#include "support.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <private/qfont_p.h>
#include <private/qfontengine_p.h>

#include <set>

using namespace tremolanda;

namespace {

std::set<QFontEngine*> loadedEngines()
{
    const QList<QFontEngine*> engines = QFontCache::instance()->engineCacheCount.keys();
    return {engines.begin(), engines.end()};
}

QString describe(const QFontEngine& engine)
{
    const QFontDef& def = engine.fontDef;
    return QStringLiteral("%1 %2 px, weight %3, stretch %4")
        .arg(def.families.join(QLatin1Char('/')))
        .arg(def.pixelSize)
        .arg(def.weight)
        .arg(def.stretch);
}

Form2* titleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* title = qobject_cast<Form2*>(widget)) {
            return title;
        }
    }
    return nullptr;
}

}  // namespace

class WarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void enterLoadsNoFontEngine();

private:
    void enterOnceWarm();

    QStringList loadedByEnter_;
    bool entered_ = false;
};

void WarmUpTest::initTestCase()
{
    testing::filterOffscreenNoise();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Driven from inside the program's event loop, which it then ends.
void WarmUpTest::enterOnceWarm()
{
    Form2* const title = titleWindow();
    QVERIFY(title != nullptr);
    auto* const warmUp = title->findChild<ExerciseWarmUp*>();
    QVERIFY2(warmUp != nullptr, "the title window opened with no warm-up");
    QSignalSpy finished(warmUp, &ExerciseWarmUp::finished);
    QVERIFY2(finished.wait(30000), "the warm-up never went through its table");

    const std::set<QFontEngine*> before = loadedEngines();
    QTest::mouseClick(&testing::button(*title, "Command1"), Qt::LeftButton);
    Form1* const exercise = title->form1();
    QVERIFY(exercise != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(exercise));
    exercise->repaint();
    entered_ = true;
    for (QFontEngine* engine : loadedEngines()) {
        if (before.count(engine) == 0) {
            loadedByEnter_ << describe(*engine);
        }
    }
}

void WarmUpTest::enterLoadsNoFontEngine()
{
    QTimer::singleShot(0, this, [this] {
        enterOnceWarm();
        QCoreApplication::quit();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(60000);

    QCOMPARE(runProgram(), 0);
    QVERIFY(entered_);
    QVERIFY2(loadedByEnter_.isEmpty(),
             qPrintable(QStringLiteral("loaded by ENTRA: ") + loadedByEnter_.join(QStringLiteral("; "))));
}

QTEST_MAIN(WarmUpTest)
#include "tst_warm_up.moc"
