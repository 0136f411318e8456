// The smallest Qt Widgets program with a window like the title window: what start-up costs
// before any code of our own runs. Built a second time with BARE_WINDOW_TEXT, it also shows
// one line of text, which is when fontconfig and the font files are first loaded.
#include <QApplication>
#include <QPalette>
#include <QWidget>
#ifdef BARE_WINDOW_TEXT
#include <QLabel>
#endif

#include <memory>

namespace {

// The application object with the argument count it holds a reference to.
struct Toolkit {
    Toolkit(int count, char** arguments) : argc(count), application(argc, arguments) {}

    int argc;
    QApplication application;
};

}  // namespace

int main(int argc, char* argv[])
{
    auto toolkit = std::make_unique<Toolkit>(argc, argv);
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Bare window"));
    window->setFixedSize(378, 267);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    window->setPalette(palette);
#ifdef BARE_WINDOW_TEXT
    auto* line = new QLabel(QStringLiteral("Bare window"), window.get());
    QFont face;
    face.setFamilies({QStringLiteral("Liberation Serif")});
    face.setPointSizeF(21.75);
    face.setBold(true);
    line->setFont(face);
    line->setGeometry(112, 24, 257, 41);
#endif
    // Not show(): in the browser that fills the page.
    window->showNormal();
#ifdef __EMSCRIPTEN__
    // exec() returns into the page by unwinding this stack, destructors and all: the page keeps both.
    [[maybe_unused]] const Toolkit* keptToolkit = toolkit.release();
    [[maybe_unused]] const QWidget* keptWindow = window.release();
#endif
    return QApplication::exec();
}
