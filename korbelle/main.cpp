// The paint program.
#include "korbelle/Main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korbelle"));
    return korbelle::Main();
}
