// Renders both windows in chosen states to PNG files in the folder given as argument.
#include "forms/form1.h"
#include "forms/form2.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <functional>
#include <span>

namespace {

using tremolanda::Form1;
using tremolanda::Form2;
using tremolanda::testing::answerStep;
using tremolanda::testing::answerWholeRun;

struct Scene {
    const char* file;
    std::function<void(Form1&)> play;  // nothing: the title window
};

void save(QWidget& window, const QDir& folder, const char* file)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (!window.grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
    }
}

// The first item half analysed: both answers so far wrong, the tenses captioned.
void midRun(Form1& window)
{
    const auto& steps = tremolanda::expected::steps;
    answerStep(window, steps[0], false);
    answerStep(window, steps[1], false);
    tremolanda::testing::box(window, 24).setChecked(true);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tremolanda::testing::filterOffscreenNoise();
    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        return 1;
    }

    const Scene scenes[] = {
        {"form2.png", nullptr},
        {"form1-load.png", [](Form1&) {}},
        {"form1-midrun.png", midRun},
        {"form1-grade-right.png", [](Form1& window) { answerWholeRun(window, true); }},
        {"form1-grade-wrong.png", [](Form1& window) { answerWholeRun(window, false); }},
    };
    for (const Scene& scene : scenes) {
        if (!scene.play) {
            Form2 title;
            save(title, folder, scene.file);
            continue;
        }
        Form1 window;
        window.show();
        scene.play(window);
        save(window, folder, scene.file);
    }
    return 0;
}
