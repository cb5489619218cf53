/*
 * Checks a page-mode BrowserControl: it shows the page it is given, recovers after a failed load
 * and lets no page write files. The engine's view appears as a direct child of the control during
 * SetAddress(), so each test writes an address first. The load tests then attach a signal spy to
 * that view and run the event loop until loadFinished arrives. The last test uses server requests
 * and the download folder instead, and adds a download-mode control in the same process for
 * contrast.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "BrowserTestEnv.h"
#include "app/browser/BrowserControl.h"
#include "app/toolkit/QtText.h"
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
        // An empty name matches any child, and the direct-children option keeps the search from
        // descending into widgets inside the view. Null before the first accepted address.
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
    m_browser.SetAddress(ToQString(m_server.Url("/guanz.htm")));
    ASSERT_TRUE(m_browser.EngineStarted());
    QWidget* view = View();
    ASSERT_NE(view, nullptr);
    // The view does not exist before SetAddress(), so the spy comes after it; the load ends only
    // once the event loop runs. The signal is given by name because the view is known here only as
    // a QWidget.
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));

    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").size(), 1u);
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").front().method, "GET");
    EXPECT_TRUE(view->isVisible());
    // The view has to fill the control exactly, although the control is wider than the window and
    // starts at x = -8.
    EXPECT_EQ(view->geometry(), m_browser.rect());
}

TEST_F(PageBrowserTest, SurvivesAServerThatIsDown) {
    const std::string down =
        "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/guanz.htm";
    m_browser.SetAddress(ToQString(down));
    QWidget* view = View();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty(); }));
    EXPECT_FALSE(loaded.first().first().toBool());

    // The same control still works once the server is back.
    m_server.On("/guanz.htm", testsupport::Ok("<html><body>back</body></html>"));
    // Clearing drops the failed load, so only a new signal can end the wait. The spy stays on the
    // first view; the control must therefore reuse that view for the second address.
    loaded.clear();
    m_browser.SetAddress(ToQString(m_server.Url("/guanz.htm")));
    ASSERT_TRUE(WaitFor([&] { return !loaded.isEmpty() && loaded.last().first().toBool(); }));
    EXPECT_EQ(m_server.RequestsFor("/guanz.htm").size(), 1u);
}

TEST_F(PageBrowserTest, APageCannotSaveFilesByItself) {
    // A hostile service page: links clicked by its script, an iframe to an attachment and a
    // redirect to one, all without a click from the user.
    const std::string script = "#!/bin/sh\necho owned\n";
    const testsupport::Reply attachment{testsupport::Send(testsupport::Response(
        200, {"Content-Type: application/octet-stream", "Content-Disposition: attachment"},
        script))};
    std::string links;
    for (int i = 1; i <= 5; ++i)
        links += "<a href=\"/att/" + std::to_string(i) + ".sh\">" + std::to_string(i) + "</a>";
    for (const char* path : {"/att/1.sh", "/att/2.sh", "/att/3.sh", "/att/4.sh", "/att/5.sh",
                             "/att/frame.sh", "/att/autorun.sh"})
        m_server.On(path, attachment);
    m_server.On("/moved", testsupport::Redirect(302, "/att/autorun.sh"));
    // The script clicks all five links at once and leaves for the redirect 300 ms later, so that
    // links and frame are requested before the page is replaced.
    m_server.On("/guanz.htm",
                testsupport::Ok("<html><body>" + links +
                                "<iframe src=\"/att/frame.sh\"></iframe><script>"
                                "for (const a of document.querySelectorAll('a')) a.click();"
                                "setTimeout(() => { location.href = '/moved'; }, 300);"
                                "</script></body></html>"));
    // This fixture does not empty the folder in SetUp(), and the check for an empty folder needs a
    // clean start.
    ResetDownloads();
    m_browser.SetAddress(ToQString(m_server.Url("/guanz.htm")));

    // Waiting for the requests proves that each way was really tried: an empty folder then means
    // that the files were refused, not that nobody asked for them.
    ASSERT_TRUE(WaitFor([&] {
        return !m_server.RequestsFor("/att/frame.sh").empty() &&
               !m_server.RequestsFor("/att/autorun.sh").empty() &&
               !m_server.RequestsFor("/att/1.sh").empty();
    }));
    WaitFor([] { return false; }, 1500);  // time for any file to be written
    EXPECT_EQ(FolderEntries(), QStringList{});
    // No indicator either: a blocked file must not appear as a failed or cancelled download.
    EXPECT_EQ(Indicator(), nullptr);

    // The download browser of the same process still saves what it is asked for.
    BrowserControl download(BrowserControl::Mode::Download, &m_window);
    m_server.On("/media/song.mp4", testsupport::Ok("media", "video/mp4"));
    download.SetAddress(ToQString(m_server.Url("/media/song.mp4")));
    EXPECT_TRUE(WaitFor([] { return ReadFile(DownloadDir() + "/song.mp4") == "media"; }));
    EXPECT_EQ(FolderEntries(), QStringList{"song.mp4"});
}

}  // namespace
