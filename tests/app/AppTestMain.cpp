// The app tests run on Qt's offscreen platform, with settings and home in a fresh temporary
// folder, so nothing of the user's own settings is read.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/toolkit/HeldInput.h"
#include "app/toolkit/WindowToolkit.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string home = "/tmp/qelvo-app-test-XXXXXX";
    if (!mkdtemp(home.data())) return 1;
    qputenv("HOME", home.c_str());
    qputenv("XDG_CONFIG_HOME", (home + "/config").c_str());
    qputenv("XDG_RUNTIME_DIR", home.c_str());

    QApplication app(argc, argv);
    ConfigureProgramFont();
    InstallNetWaitHook();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::system(("rm -rf '" + home + "'").c_str());
    return result;
}
