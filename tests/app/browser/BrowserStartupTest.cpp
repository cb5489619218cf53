/*
 * Verifies that the browser engine is loaded lazily: building and showing both kinds of control
 * maps no engine library, and neither does a text that is no address. The first real address loads
 * it for the control that was written to and leaves the other unstarted. The checks run in strict
 * order, since a library seen in the process map would spoil the earlier ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>

#include "BrowserTestEnv.h"
#include "app/browser/BrowserControl.h"
#include "support/TestHttpServer.h"

using namespace browsertest;

namespace {

// Global because a Qt message handler is a plain function and cannot capture a local list.
QStringList g_messages;
void Record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Category first, as in "qt.webenginecontext: ...", so that the check below can match on the
    // start of the text.
    g_messages << QString::fromLatin1(context.category ? context.category : "") + ": " + message;
}

// Runs in a process of its own: what it checks is the state of the whole process.
TEST(BrowserStartupTest, TheEngineStartsOnlyAtTheFirstAddressWrite) {
    testsupport::TestHttpServer server;
    const std::string media = MediaBytes(64 * 1024);
    server.On("/a.mp4", testsupport::Ok(media, "video/mp4"));

    QWidget window;
    BrowserControl download(BrowserControl::Mode::Download, &window);
    BrowserControl page(BrowserControl::Mode::Page, &window);
    window.show();
    WaitFor([] { return false; }, 200);
    EXPECT_FALSE(download.EngineStarted());
    EXPECT_FALSE(page.EngineStarted());
    EXPECT_FALSE(IsMapped("libqelvo_browser.so"));
    EXPECT_FALSE(IsMapped("libQt6WebEngineCore"));

    download.SetAddress("abc");
    EXPECT_FALSE(IsMapped("libqelvo_browser.so"));

    // The late share-context attribute and the engine's GL report print nothing.
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    download.SetAddress(QString::fromStdString(server.Url("/a.mp4")));
    qInstallMessageHandler(previous);
    for (const QString& message : g_messages) {
        EXPECT_FALSE(message.contains("AA_ShareOpenGLContexts")) << message.toStdString();
        EXPECT_FALSE(message.startsWith("qt.webenginecontext")) << message.toStdString();
    }
    EXPECT_TRUE(download.EngineStarted());
    EXPECT_FALSE(page.EngineStarted());
    EXPECT_TRUE(IsMapped("libqelvo_browser.so"));
    EXPECT_TRUE(IsMapped("libQt6WebEngineCore"));
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0) {
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
    }

    EXPECT_TRUE(WaitFor([&] { return ReadFile(QDir(DownloadDir()).filePath("a.mp4")) == media; }));
}

}  // namespace
