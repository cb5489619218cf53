// Qelvo视频助手: the main window runs until it is closed; the program then exits with 0.

#include <QApplication>

#include "app/Settings.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/windows/MainWindow.h"
#include "resolvers/PlayUrlTable.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's end is the main window's closing, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    ConfigureProgramFont();
    InstallNetWaitHook();
    const Settings settings = LoadSettings();

    PlayUrlTable table;
    {
        MainWindow window(settings, table);
        QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        window.show();
        QApplication::exec();
    }
    table.Empty();
    return 0;
}
