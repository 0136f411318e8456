// The smallest Qt Widgets program with a window like the title window: what start-up costs
// before any code of our own runs.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(378, 267);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    window.setPalette(palette);
    window.show();
    return QApplication::exec();
}
