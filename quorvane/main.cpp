// The album program.
#include "quorvane/Main.h"

#include <QApplication>

int main(int, char **argv)
{
    // No argument is an option of the toolkit's: it gets the program's path
    // only (the display and the platform come from the environment).
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    return quorvane::Main();
}
