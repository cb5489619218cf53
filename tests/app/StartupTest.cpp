// The program's own start-up path, from its arguments to the closing of its window: Qt gets the
// program's name alone, so options meant for Qt (-reverse mirrors every control) do nothing.
// Its own main: the program makes the one QApplication of this process.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "app/Program.h"
#include "app/toolkit/FindControl.h"
#include "app/toolkit/WindowToolkit.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

struct Seen {
    QStringList arguments;
    Qt::LayoutDirection appDirection = Qt::RightToLeft;
    Qt::LayoutDirection windowDirection = Qt::RightToLeft;
    bool windowFound = false;
};
Seen g_seen;

QWidget* ProgramWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("MainWindow") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// From the program's loop: notes what Qt made of the arguments, then closes the window.
void LookAndClose() {
    QWidget* window = ProgramWindow();
    if (!window) {
        QTimer::singleShot(20, qApp, &LookAndClose);
        return;
    }
    g_seen.windowFound = true;
    g_seen.appDirection = QGuiApplication::layoutDirection();
    g_seen.windowDirection = window->layoutDirection();
    FindControlAs<QAbstractButton>(window, main_window::kCloseIcon)->click();
}

void OnApplicationCreated() {
    g_seen.arguments = QCoreApplication::arguments();
    QMetaObject::invokeMethod(qApp, &LookAndClose, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(OnApplicationCreated)

TEST(StartupTest, QtGetsTheProgramNameAloneAndTheWindowStaysUnmirrored) {
    std::string name = "qelvo";
    std::string reverse = "-reverse";
    std::string style = "-style";
    std::string windows = "windows";
    std::string extra = "http://127.0.0.1/s/x";
    char* argv[] = {name.data(),    reverse.data(), style.data(),
                    windows.data(), extra.data(),   nullptr};
    EXPECT_EQ(RunProgram(5, argv), 0);
    EXPECT_TRUE(g_seen.windowFound);
    EXPECT_EQ(g_seen.arguments.join(QLatin1Char(' ')).toStdString(), "qelvo");
    EXPECT_EQ(g_seen.appDirection, Qt::LeftToRight);
    EXPECT_EQ(g_seen.windowDirection, Qt::LeftToRight);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string home = "/tmp/qelvo-startup-test-XXXXXX";
    if (!mkdtemp(home.data())) return 1;
    const std::string config = home + "/config";
    qputenv("HOME", home.c_str());
    qputenv("XDG_CONFIG_HOME", config.c_str());
    qputenv("XDG_RUNTIME_DIR", home.c_str());
    // The notice is asked of a local address where nothing listens.
    QDir().mkpath(QString::fromStdString(config + "/qelvo"));
    QFile ini(QString::fromStdString(config + "/qelvo/qelvo.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    ini.write(
        ("[maker]\nserver=http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "\n")
            .c_str());
    ini.close();
    const int result = RUN_ALL_TESTS();
    std::system(("rm -rf '" + home + "'").c_str());
    return result;
}
