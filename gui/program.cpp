#include "program.h"

#include "forms/exercise_warm_up.h"
#include "forms/form2.h"

#include <QApplication>

namespace tremolanda {

int runProgram()
{
    Form2 title;
    ExerciseWarmUp warmUp(title);
    // Ends the run even while a hidden window is left: the title window after "ENTRA".
    QObject::connect(&title, &Form2::runEnded, qApp, &QCoreApplication::quit);
    title.show();
    return QApplication::exec();
}

}  // namespace tremolanda
