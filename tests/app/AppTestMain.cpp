// The app tests run on Qt's offscreen platform, with settings and home in a fresh temporary
// folder, so nothing of the user's own settings is read.

#include <gtest/gtest.h>

#include <QApplication>

#include "AppTestSupport.h"
#include "app/toolkit/HeldInput.h"
#include "app/toolkit/WindowToolkit.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const apptest::PrivateHome home;
    if (!home.Made()) return 1;

    QApplication app(argc, argv);
    ConfigureProgramFont();
    InstallNetWaitHook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
