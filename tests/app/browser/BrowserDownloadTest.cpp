#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "BrowserTestEnv.h"
#include "app/widgets/BrowserControl.h"
#include "support/TestHttpServer.h"

using namespace browsertest;
using testsupport::Pause;
using testsupport::Response;
using testsupport::Send;

namespace {

const std::string kMedia = MediaBytes(300 * 1024);

std::string MediaResponse(const std::vector<std::string>& extraHeaders = {}) {
    std::vector<std::string> headers{"Content-Type: video/mp4"};
    headers.insert(headers.end(), extraHeaders.begin(), extraHeaders.end());
    return Response(200, headers, kMedia);
}

bool HasFile(const QString& name, const std::string& bytes) {
    return ReadFile(QDir(DownloadDir()).filePath(name)) == bytes;
}

// Status texts of the indicator's rows, in order.
QStringList RowStatuses() {
    QStringList statuses;
    if (QWidget* indicator = Indicator())
        for (QLabel* label : indicator->findChildren<QLabel*>(QStringLiteral("status")))
            statuses << label->text();
    return statuses;
}

bool AllRowsFinished(int rows) {
    const QStringList statuses = RowStatuses();
    if (statuses.size() != rows) return false;
    for (const QString& status : statuses)
        if (status == QStringLiteral("下载中")) return false;
    return true;
}

class DownloadBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetDownloads();
        m_window.resize(434, 326);
        m_browser.setGeometry(504, 312, 64, 80);  // outside the window, as in the main window
        m_window.show();
    }

    testsupport::TestHttpServer m_server;
    QWidget m_window;
    BrowserControl m_browser{BrowserControl::Mode::Download, &m_window};
};

TEST_F(DownloadBrowserTest, SavesTheServedFileUnderTheSuggestedName) {
    m_server.On("/v/7f3a.mp4",
                {Send(MediaResponse({"Content-Disposition: attachment; filename=\"clip.mp4\""}))});
    m_browser.SetAddress(m_server.Url("/v/7f3a.mp4"));

    ASSERT_TRUE(WaitFor([] { return HasFile("clip.mp4", kMedia) && AllRowsFinished(1); }));
    EXPECT_EQ(m_server.RequestsFor("/v/7f3a.mp4").size(), 1u);
    EXPECT_EQ(QDir(DownloadDir()).entryList(QDir::Files), QStringList{"clip.mp4"});

    QWidget* indicator = Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->isWindow());
    EXPECT_EQ(RowStatuses().value(0),
              QStringLiteral("已完成：") + QDir::toNativeSeparators(DownloadDir() + "/clip.mp4"));

    // A finished row can be removed; with no row left the indicator goes away.
    auto* remove = indicator->findChild<QPushButton*>(QStringLiteral("rowButton"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(WaitFor([] { return RowStatuses().isEmpty(); }, 5000));
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_TRUE(HasFile("clip.mp4", kMedia));
}

TEST_F(DownloadBrowserTest, NamesTheFileAfterTheAddressAndKeepsAnExistingFile) {
    {
        QFile existing(QDir(DownloadDir()).filePath("song.mp4"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    m_server.On("/media/song.mp4", {Send(MediaResponse())});
    m_browser.SetAddress(m_server.Url("/media/song.mp4"));

    ASSERT_TRUE(WaitFor([] { return HasFile("song (1).mp4", kMedia) && AllRowsFinished(1); }));
    EXPECT_EQ(ReadFile(QDir(DownloadDir()).filePath("song.mp4")), "keep me");
}

TEST_F(DownloadBrowserTest, EachWriteStartsItsOwnDownloadAlsoWhileOneRuns) {
    // The body stalls halfway, so the second download starts while the first is still running.
    const std::size_t half = kMedia.size() / 2;
    const std::string whole = MediaResponse();
    const std::size_t head = whole.size() - kMedia.size();
    m_server.On("/media/song.mp4",
                {Send(whole.substr(0, head + half)), Pause(1500), Send(whole.substr(head + half))});

    m_browser.SetAddress(m_server.Url("/media/song.mp4"));
    m_browser.SetAddress(m_server.Url("/media/song.mp4"));

    ASSERT_TRUE(WaitFor([] {
        return HasFile("song.mp4", kMedia) && HasFile("song (1).mp4", kMedia) && AllRowsFinished(2);
    }));
    EXPECT_EQ(m_server.RequestsFor("/media/song.mp4").size(), 2u);
    EXPECT_EQ(QDir(DownloadDir()).entryList(QDir::Files).size(), 2);
}

TEST_F(DownloadBrowserTest, FailedDownloadsAreShownAsFailed) {
    // One answer announces the whole file, sends a little and hangs up (the engine retries such
    // a download by itself, which must stay one download); the other path is unknown (404).
    const std::string whole = MediaResponse();
    m_server.On("/media/cut.mp4", {Send(whole.substr(0, whole.size() - kMedia.size() + 1000))});
    m_browser.SetAddress(m_server.Url("/media/cut.mp4"));
    m_browser.SetAddress(m_server.Url("/media/gone.mp4"));

    ASSERT_TRUE(WaitFor([] { return AllRowsFinished(2); }))
        << RowStatuses().join('|').toStdString();
    for (const QString& status : RowStatuses())
        EXPECT_TRUE(status.startsWith(QStringLiteral("下载失败："))) << status.toStdString();
    EXPECT_FALSE(HasFile("cut.mp4", kMedia));
}

TEST_F(DownloadBrowserTest, TextThatIsNoWebAddressStartsNothing) {
    m_server.On("/media/song.mp4", {Send(MediaResponse())});
    const std::string hostAndPath = m_server.Url("/media/song.mp4").substr(7);  // no "http://"
    const std::vector<std::string> texts{
        "",
        "\xBB\xF1\xC8\xA1\xCA\xA7\xB0\xDC\xA3\xA1",  // 获取失败！
        "\xB2\xBB\xCA\xC7MV\xB5\xD8\xD6\xB7",        // 不是MV地址
        "ftp://x",
        "abc",
        hostAndPath,
        "file://" + DownloadDir().toStdString() + "/x.mp4",
        "http://",
    };
    for (const std::string& text : texts) m_browser.SetAddress(text);

    WaitFor([] { return false; }, 1500);
    EXPECT_FALSE(m_browser.EngineStarted());
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(Indicator(), nullptr);
    EXPECT_TRUE(QDir(DownloadDir()).entryList(QDir::Files).isEmpty());
}

}  // namespace
