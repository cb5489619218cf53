#include "app/Program.h"

#include <QApplication>
#include <string>

#include "app/Settings.h"
#include "app/toolkit/HeldInput.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/windows/MainWindow.h"
#include "resolvers/PlayUrlTable.h"

int RunProgram(int argc, char** argv) {
    std::string name = argc > 0 && argv[0] ? argv[0] : "qelvo";
    // QApplication keeps both for its whole life.
    int qtArgc = 1;
    char* qtArgv[] = {name.data(), nullptr};
    QApplication app(qtArgc, qtArgv);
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
