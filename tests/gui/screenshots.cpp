// Renders both windows in the states the README shows, offscreen and in the Debian font set alone
// whatever else the machine has installed, so that every machine set up by ./test.sh draws the same
// pixels. Writes them as PNG files into the folder given; with --check FOLDER, compares them pixel
// for pixel with the files there instead, and fails on any that differs.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

using tremolanda::Form1;
using tremolanda::Form2;
using tremolanda::testing::answerStep;
using tremolanda::testing::answerWholeRun;

struct Scene {
    const char* file;
    std::function<void(Form1&)> play;  // nothing: the title window
};

// The first item half analysed: both answers so far wrong, the tenses captioned.
void midRun(Form1& window)
{
    const auto& steps = tremolanda::expected::steps;
    answerStep(window, steps[0], false);
    answerStep(window, steps[1], false);
    tremolanda::testing::box(window, 24).setChecked(true);
}

QImage render(const Scene& scene)
{
    std::unique_ptr<QWidget> window;
    if (scene.play) {
        auto exercise = std::make_unique<Form1>();
        exercise->show();
        scene.play(*exercise);
        window = std::move(exercise);
    } else {
        window = std::make_unique<Form2>();
    }
    window->show();
    QApplication::processEvents();
    return window->grab().toImage();
}

// How many pixels of the two differ; all of them when the sizes do.
qsizetype differingPixels(const QImage& drawn, const QImage& committed)
{
    if (drawn.size() != committed.size()) {
        return qsizetype{drawn.width()} * drawn.height();
    }
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += rowA[x] == rowB[x] ? 0 : 1;
        }
    }
    return differing;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", TREMOLANDA_SCREENSHOT_FONTS);
    QApplication app(argc, argv);
    tremolanda::testing::filterOffscreenNoise();
    QStringList arguments = QApplication::arguments();
    const bool check = arguments.removeAll(QStringLiteral("--check")) > 0;
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("."));
    QTextStream err(stderr);
    if (!check && !folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot make " << folder.path() << '\n';
        return 1;
    }

    const Scene scenes[] = {
        {"form2.png", nullptr},
        {"form1-load.png", [](Form1&) {}},
        {"form1-midrun.png", midRun},
        {"form1-grade-right.png", [](Form1& window) { answerWholeRun(window, true); }},
        {"form1-grade-wrong.png", [](Form1& window) { answerWholeRun(window, false); }},
    };
    int failed = 0;
    for (const Scene& scene : scenes) {
        const QString path = folder.filePath(QString::fromLatin1(scene.file));
        const QImage drawn = render(scene);
        if (!check) {
            if (!drawn.save(path)) {
                err << "cannot write " << path << '\n';
                ++failed;
            }
            continue;
        }
        const QImage committed(path);
        if (committed.isNull()) {
            err << path << " is missing or not a picture\n";
            ++failed;
        } else if (const qsizetype differing = differingPixels(drawn, committed); differing > 0) {
            err << path << ": " << differing << " of " << qsizetype{drawn.width()} * drawn.height()
                << " pixels differ from the window as it is drawn now\n";
            ++failed;
        }
    }
    if (check && failed > 0) {
        err << "The committed screenshots are stale: the windows now look different. Look at what "
               "changed, remake them with `cmake --build build/test --target screenshots` and commit "
               "docs/screenshots.\n";
    }
    return failed == 0 ? 0 : 1;
}
