#include <gtest/gtest.h>

#include <QSignalSpy>

#include "BrowserTestEnv.h"
#include "app/widgets/BrowserControl.h"
#include "support/TestHttpServer.h"

using namespace browsertest;

namespace {

class PageBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_window.resize(189, 140);
        m_browser.setGeometry(-8, 24, 480, 144);  // as in the service window
        m_window.show();
    }

    // The engine's view inside the control, once it exists.
    QWidget* View() const {
        return m_browser.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }

    testsupport::TestHttpServer m_server;
    QWidget m_window;
    BrowserControl m_browser{BrowserControl::Mode::Page, &m_window};
};

TEST_F(PageBrowserTest, LoadsAndShowsTheGivenPage) {
    m_server.On("/guanz.htm",
                testsupport::Ok("<html><head><title>service</title></head><body>hi</body></html>"));
    EXPECT_FALSE(m_browser.EngineStarted());
    m_browser.SetAddress(m_server.Url("/guanz.htm"));
    ASSERT_TRUE(m_browser.EngineStarted());
    QWidget* view = View();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));

    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").size(), 1u);
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").front().method, "GET");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->geometry(), m_browser.rect());
}

TEST_F(PageBrowserTest, SurvivesAServerThatIsDown) {
    const std::string down =
        "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/guanz.htm";
    m_browser.SetAddress(down);
    QWidget* view = View();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_FALSE(loaded.first().first().toBool());

    // The same control still works once the server is back.
    m_server.On("/guanz.htm", testsupport::Ok("<html><body>back</body></html>"));
    loaded.clear();
    m_browser.SetAddress(m_server.Url("/guanz.htm"));
    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty() && loaded.last().first().toBool(); }));
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").size(), 1u);
}

}  // namespace
