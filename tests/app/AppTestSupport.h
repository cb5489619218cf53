#pragma once
// Helpers of the app tests: a real MainWindow over a settings record, waiting, finding and
// clicking controls by layout name.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/Settings.h"
#include "app/toolkit/FindControl.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/windows/MainWindow.h"
#include "resolvers/PlayUrlTable.h"

namespace apptest {

// A home of its own for one test process, removed with it: HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR point into it, so no test reads the user's settings. Made before QApplication.
class PrivateHome {
  public:
    PrivateHome();
    bool Made() const { return m_dir.isValid(); }

  private:
    QTemporaryDir m_dir;
};

// Runs the event loop until done() holds, at most timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);
// Runs the event loop for ms.
void Spin(int ms);

// The built-in settings with the maker's server replaced.
Settings SettingsWithServer(const QString& makerServer);
// An address where nothing listens.
QString UnreachableServer();

template <typename T>
T* Control(QWidget* window, const char* name) {
    T* control = FindControlAs<T>(window, name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// A left click in the middle of the named control, delivered to its window.
void Click(QWidget* window, const char* name);
// The window's current page of main_window::kPages.
int CurrentPage(QWidget* window);
// The rectangle of a control in its window's coordinates.
QRect RectInWindow(QWidget* control);
// Fresh each test: transfers are no longer cancelled by an earlier closed window.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Shows a MainWindow and waits until its creation handler has read the notice.
    MainWindow& Open(const Settings& settings);
    MainWindow& OpenOffline() { return Open(SettingsWithServer(UnreachableServer())); }

    PlayUrlTable m_table;
    std::unique_ptr<MainWindow> m_window;
};

}  // namespace apptest
