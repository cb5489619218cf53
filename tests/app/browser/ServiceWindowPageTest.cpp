// The service window opens the maker's page in its browser when it opens, and still opens and
// closes when that server is down.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>

#include "BrowserTestEnv.h"
#include "app/Settings.h"
#include "app/browser/BrowserControl.h"
#include "app/toolkit/FindControl.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/windows/ServiceWindow.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

using namespace browsertest;

namespace {

// The contact is fixed here because the label check expects exactly this number after its prefix.
Settings WithMakerServer(const std::string& server) {
    Settings settings = LoadSettings();
    settings.makerServer = QString::fromStdString(server);
    settings.contact = QStringLiteral("12345678");
    return settings;
}

// Opens the window modally, as 客服 does, runs check inside its loop and closes it.
void OpenAndCheck(const Settings& settings, const std::function<void(ServiceWindow&)>& check) {
    // Stays false if the window's loop never ran the callback, so a check that was skipped cannot
    // pass unnoticed.
    bool checked = false;
    OpenWindow([&] {
        auto window = std::make_unique<ServiceWindow>(settings, nullptr);
        // Ownership leaves with the returned pointer, so the callback needs a plain one.
        ServiceWindow* raw = window.get();
        // A zero timer fires only when an event loop runs, which puts the check inside the modal
        // loop. With the window as context, the call is dropped if the window is destroyed first.
        // Capturing locals by reference relies on OpenWindow returning only after the close.
        QTimer::singleShot(0, raw, [raw, &check, &checked] {
            check(*raw);
            checked = true;
            raw->close();  // what the title bar's close button does
        });
        return window;
    });
    EXPECT_TRUE(checked);
}

TEST(ServiceWindowPageTest, RequestsTheServicePageWhenItOpens) {
    testsupport::TestHttpServer server;
    server.On("/guanz.htm", testsupport::Ok("<html><body>service</body></html>"));
    OpenAndCheck(WithMakerServer(server.Url("")), [&](ServiceWindow& window) {
        EXPECT_EQ(FindControlAs<QLabel>(&window, service_window::kContactLabel)->text(),
                  QStringLiteral("客服QQ：12345678"));
        // The engine sends its request asynchronously, so the server's log is polled rather than
        // read once.
        EXPECT_TRUE(WaitFor([&] { return !server.RequestsFor("/guanz.htm").empty(); }));
        EXPECT_TRUE(
            FindControlAs<BrowserControl>(&window, service_window::kServicePage)->EngineStarted());
    });
}

TEST(ServiceWindowPageTest, OpensAndClosesWhenTheServerIsDown) {
    // Nothing listens on this port, so the page load has to end in an error.
    const std::string down = "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort());
    OpenAndCheck(WithMakerServer(down), [&](ServiceWindow& window) {
        auto* browser = FindControlAs<BrowserControl>(&window, service_window::kServicePage);
        EXPECT_TRUE(WaitFor([&] { return browser->EngineStarted(); }));
        auto* view = browser->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // A failed ASSERT returns from this lambda only; OpenAndCheck still closes the window
        // afterwards.
        ASSERT_NE(view, nullptr);
        // The string form of the signal works on a plain QWidget pointer, without the view's own
        // type. The signal's argument is not looked at, since the end of the load matters here,
        // not its success.
        QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
        EXPECT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
        EXPECT_TRUE(window.isVisible());
    });
}

}  // namespace
