// The main of every test program: a Qt application on the offscreen platform
// (unless the test command chose another), private XDG folders, and twips
// fixed at 15 per pixel; the program-wide variables are reset before every
// test.
#include "platform/core/Twips.h"
#include "tests/support/ProgramResets.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    support::setUpTestEnvironment();
    QApplication app(argc, argv);
    twips::setTwipsPerPixel(15, 15);
    ::testing::InitGoogleTest(&argc, argv);
    support::ResetBeforeEveryTest();
    const int result = RUN_ALL_TESTS();
    // What the tests left to be deleted later goes now, as it would in the
    // program's own event loop (else it outlives the application).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
