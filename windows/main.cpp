/*
 * Shows the title window and runs the event loop until runEnded quits it.
 */
#include "form2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tremolanda::Form2 title;
    QObject::connect(&title, &tremolanda::Form2::runEnded, &app, &QCoreApplication::quit);
    title.show();
    return QApplication::exec();
}
