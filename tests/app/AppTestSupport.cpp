/*
 * Gives the app tests a throwaway home, event-loop waits, clicks sent through the window, and a
 * fixture that opens a real MainWindow. The waits run the loop on the test's own thread, so the
 * window keeps working while a test waits. Cancellation outlives a single window, so the fixture
 * resets it before and after each test.
 */
#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "net/NetSettings.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace apptest {

PrivateHome::PrivateHome() : m_dir(QDir::tempPath() + QStringLiteral("/qelvo-app-test-XXXXXX")) {
    // Without a folder the environment stays as it was; Made() tells the caller.
    if (!m_dir.isValid()) return;
    const QByteArray home = m_dir.path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_RUNTIME_DIR", home);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // done() is asked before the clock, so a condition that already holds succeeds without running
    // the loop, even with a timeout of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void Spin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

Settings SettingsWithServer(const QString& makerServer) {
    Settings settings = LoadSettings();
    settings.makerServer = makerServer;
    return settings;
}

QString UnreachableServer() {
    return QStringLiteral("http://127.0.0.1:%1").arg(testsupport::UnusedPort());
}

void Click(QWidget* window, const char* name) {
    QWidget* control = FindControl(window, name);
    // A failed ASSERT leaves Click only; the calling test runs on with the failure recorded.
    ASSERT_NE(control, nullptr) << name;
    // Through the window, as the platform delivers a click: modal blocking applies.
    QWidget* top = control->window();
    ASSERT_NE(top->windowHandle(), nullptr) << name;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(top, control->rect().center()));
}

int CurrentPage(QWidget* window) {
    return FindControlAs<QStackedWidget>(window, main_window::kPages)->currentIndex();
}

QRect RectInWindow(QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

void MainWindowTest::SetUp() { ResetCancellation(); }

void MainWindowTest::TearDown() {
    // The window goes first, so the reset also clears a cancellation caused by its closing.
    m_window.reset();
    ResetCancellation();
}

MainWindow& MainWindowTest::Open(const Settings& settings) {
    m_window = std::make_unique<MainWindow>(settings, m_table);
    // Listens before show(), so a handler that finishes early is still counted.
    QSignalSpy finished(m_window.get(), &MainWindow::createdHandlerFinished);
    m_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_TRUE(WaitFor([&] { return finished.count() == 1; }));
    return *m_window;
}

}  // namespace apptest
