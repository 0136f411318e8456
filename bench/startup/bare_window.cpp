// The smallest Qt Widgets program with a window like the title window: what start-up costs
// before any code of our own runs. Built a second time with BARE_WINDOW_TEXT, it also shows
// one line of text, which is when fontconfig and the font files are first loaded.
#include <QApplication>
#include <QPalette>
#include <QWidget>
#ifdef BARE_WINDOW_TEXT
#include <QLabel>
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(378, 267);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    window.setPalette(palette);
#ifdef BARE_WINDOW_TEXT
    QLabel line(QStringLiteral("Bare window"), &window);
    QFont face;
    face.setFamilies({QStringLiteral("Liberation Serif")});
    face.setPointSizeF(21.75);
    face.setBold(true);
    line.setFont(face);
    line.setGeometry(112, 24, 257, 41);
#endif
    window.show();
    return QApplication::exec();
}
