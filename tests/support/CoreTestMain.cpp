// The main of the tests of the GUI-free libraries: a Qt core application,
// so that anything in them that needs the window system fails here, private
// XDG folders, twips fixed at 15 per pixel, and the program-wide variables
// reset before every test.
#include "platform/core/Twips.h"
#include "tests/support/ProgramResets.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    support::setUpTestEnvironment();
    QCoreApplication app(argc, argv);
    twips::setTwipsPerPixel(15, 15);
    ::testing::InitGoogleTest(&argc, argv);
    support::ResetBeforeEveryTest();
    const int result = RUN_ALL_TESTS();
    // What the tests left to be deleted later goes now, as it would in the
    // program's own event loop (else it outlives the application).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
