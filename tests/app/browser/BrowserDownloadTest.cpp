/*
 * Drives a download-mode BrowserControl against a local HTTP server and judges it by what can be
 * seen from outside: the files in the download folder, the status texts in the indicator window
 * and the requests the server counted. The fixture empties the folder before each test. A test
 * then registers its answers with On(), writes an address with SetAddress() and lets WaitFor() run
 * the event loop until the rows have settled. Downloads progress only while that loop runs, so
 * results are read after the wait. The folder and the indicator belong to the process, not to one
 * fixture, which is why leftovers matter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "BrowserTestEnv.h"
#include "app/browser/BrowserControl.h"
#include "app/browser/DownloadFileName.h"
#include "app/toolkit/QtText.h"
#include "support/TestHttpServer.h"

using namespace browsertest;
using testsupport::Pause;
using testsupport::Response;
using testsupport::Send;

namespace {

// 300 * 1024 = 307200 bytes, enough to be cut in half or after 1000 bytes. A download counts as
// right when its file equals this string byte for byte.
const std::string kMedia = MediaBytes(300 * 1024);

// Builds the raw answer, head and body in one string. The body stands last, so its first byte is
// at size() - kMedia.size(); the tests that stall or cut an answer compute their split from that.
std::string MediaResponse(const std::vector<std::string>& extraHeaders = {}) {
    std::vector<std::string> headers{"Content-Type: video/mp4"};
    headers.insert(headers.end(), extraHeaders.begin(), extraHeaders.end());
    return Response(200, headers, kMedia);
}

// ReadFile() gives an empty string for a file it cannot open, and that differs from kMedia, so a
// missing file and a half-written one both count as not there yet.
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

// A row is finished once its text is anything but 下载中, so failed and cancelled rows pass too and
// callers must check the text or the file as well. The row count has to match exactly: before the
// indicator exists the list is empty, and without the size check that would pass as finished.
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

    // Members are destroyed in reverse order. The control must go before the window, its parent,
    // which would otherwise delete it as a child; the server outlives both.
    testsupport::TestHttpServer m_server;
    QWidget m_window;
    BrowserControl m_browser{BrowserControl::Mode::Download, &m_window};
};

TEST_F(DownloadBrowserTest, SavesTheServedFileUnderTheSuggestedName) {
    m_server.On("/v/7f3a.mp4",
                {Send(MediaResponse({"Content-Disposition: attachment; filename=\"clip.mp4\""}))});
    m_browser.SetAddress(ToQString(m_server.Url("/v/7f3a.mp4")));

    // Complete bytes on disk do not yet mean that the row has left 下载中, and the checks below read
    // the row, so the wait covers both.
    ASSERT_TRUE(WaitFor([] { return HasFile("clip.mp4", kMedia) && AllRowsFinished(1); }));
    EXPECT_EQ(m_server.RequestsFor("/v/7f3a.mp4").size(), 1u);
    EXPECT_EQ(QDir(DownloadDir()).entryList(QDir::Files), QStringList{"clip.mp4"});

    QWidget* indicator = Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(indicator->isWindow());
    EXPECT_FALSE(indicator->frameGeometry().intersects(m_window.frameGeometry()))
        << indicator->frameGeometry().x() << "," << indicator->frameGeometry().y();
    EXPECT_EQ(RowStatuses().value(0),
              QStringLiteral("已完成：") + QDir::toNativeSeparators(DownloadDir() + "/clip.mp4"));

    // A finished row can be removed; with no row left the indicator goes away.
    auto* remove = indicator->findChild<QPushButton*>(QStringLiteral("rowButton"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(WaitFor([] { return RowStatuses().isEmpty(); }, 5000));
    // This still uses the pointer fetched before the click: the window has to be hidden, not
    // deleted, when its last row goes.
    EXPECT_FALSE(indicator->isVisible());
    // Removing a row clears only the display; the saved file stays.
    EXPECT_TRUE(HasFile("clip.mp4", kMedia));
}

TEST_F(DownloadBrowserTest, NamesTheFileAfterTheAddressAndKeepsAnExistingFile) {
    {
        // The inner scope closes the file, so its bytes are on disk before the download looks for
        // a free name.
        QFile existing(QDir(DownloadDir()).filePath("song.mp4"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    m_server.On("/media/song.mp4", {Send(MediaResponse())});
    m_browser.SetAddress(ToQString(m_server.Url("/media/song.mp4")));

    ASSERT_TRUE(WaitFor([] { return HasFile("song (1).mp4", kMedia) && AllRowsFinished(1); }));
    EXPECT_EQ(ReadFile(QDir(DownloadDir()).filePath("song.mp4")), "keep me");
}

TEST_F(DownloadBrowserTest, EachWriteStartsItsOwnDownloadAlsoWhileOneRuns) {
    // The body stalls halfway, so the second download starts while the first is still running.
    const std::size_t half = kMedia.size() / 2;
    const std::string whole = MediaResponse();
    // What remains without the body is the head. The first piece is thus the head plus 153600
    // bytes of body, and the other 153600 follow 1.5 seconds later.
    const std::size_t head = whole.size() - kMedia.size();
    m_server.On("/media/song.mp4",
                {Send(whole.substr(0, head + half)), Pause(1500), Send(whole.substr(head + half))});

    m_browser.SetAddress(ToQString(m_server.Url("/media/song.mp4")));
    m_browser.SetAddress(ToQString(m_server.Url("/media/song.mp4")));

    ASSERT_TRUE(WaitFor([] {
        // The second download must move on to "song (1).mp4" although "song.mp4" is still
        // incomplete when it picks its name.
        return HasFile("song.mp4", kMedia) && HasFile("song (1).mp4", kMedia) && AllRowsFinished(2);
    }));
    EXPECT_EQ(m_server.RequestsFor("/media/song.mp4").size(), 2u);
    EXPECT_EQ(QDir(DownloadDir()).entryList(QDir::Files).size(), 2);
}

TEST_F(DownloadBrowserTest, FailedDownloadsAreShownAsFailed) {
    // One answer announces the whole file, sends a little and hangs up (the engine retries such
    // a download by itself, which must stay one download); the other path is unknown (404).
    const std::string whole = MediaResponse();
    // The cut lies 1000 bytes into the body, as size() - 307200 is the length of the head.
    m_server.On("/media/cut.mp4", {Send(whole.substr(0, whole.size() - kMedia.size() + 1000))});
    m_browser.SetAddress(ToQString(m_server.Url("/media/cut.mp4")));
    m_browser.SetAddress(ToQString(m_server.Url("/media/gone.mp4")));

    ASSERT_TRUE(WaitFor([] { return AllRowsFinished(2); }))
        << RowStatuses().join('|').toStdString();
    // In Chinese, as the rest of the window; the rows stand in the order the answers came.
    QStringList statuses = RowStatuses();
    // Sorting makes the comparison independent of arrival order: 文 (U+6587) comes before 没
    // (U+6CA1), so the incomplete file is expected first.
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("下载失败：服务器错误：文件不完整"),
                                     QStringLiteral("下载失败：服务器错误：没有这个文件")}));
    // Neither the reserved name nor a partial file is left behind.
    EXPECT_TRUE(WaitFor([] { return FolderEntries().isEmpty(); }, 5000))
        << FolderEntries().join('|').toStdString();
}

TEST_F(DownloadBrowserTest, HostileSuggestedNamesAreSavedPlainVisibleAndWhole) {
    struct Case {
        const char* path;
        std::string disposition;
        QString expected;
    };
    std::string cjk;
    for (int i = 0; i < 100; ++i) cjk += "%E6%AD%8C";  // 歌, 300 bytes in all
    // The NUL and the dot it shields are both dropped, the four control characters become four
    // underscores, and only the last part of a path is kept. Long names lose bytes from the base,
    // so ".mp4" survives; for 歌 the integer division by 3 keeps whole characters only.
    const std::vector<Case> cases{
        {"/n/nul", "filename*=UTF-8''%00.bash_profile", "bash_profile"},
        {"/n/controls", "filename*=UTF-8''a%01%0A%0D%1Bb.mp4", "a____b.mp4"},
        {"/n/folders", "filename=\"../../.ssh/authorized_keys\"", "authorized_keys"},
        {"/n/ascii", "filename=\"" + std::string(300, 'a') + ".mp4\"",
         QString(kMaxFileNameBytes - 4, 'a') + ".mp4"},
        {"/n/cjk", "filename*=UTF-8''" + cjk + ".mp4",
         QStringLiteral("歌").repeated((kMaxFileNameBytes - 4) / 3) + ".mp4"},
    };
    for (const Case& c : cases) {
        m_server.On(c.path,
                    {Send(MediaResponse({"Content-Disposition: attachment; " + c.disposition}))});
        m_browser.SetAddress(ToQString(m_server.Url(c.path)));
    }
    ASSERT_TRUE(WaitFor([&] { return AllRowsFinished(static_cast<int>(cases.size())); }))
        << RowStatuses().join('|').toStdString();
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(HasFile(c.expected, kMedia)) << FolderEntries().join('|').toStdString();
        expected << c.expected;
    }
    // FolderEntries() is sorted by name, so the expected names must be too. Comparing the full
    // list also catches stray files that the checks by name would miss.
    expected.sort();
    EXPECT_EQ(FolderEntries(), expected);
    // HOME points into the temporary folder, so this looks where a hidden profile would have
    // landed without touching a real one.
    EXPECT_FALSE(QFileInfo::exists(QDir::home().filePath(".bash_profile")));
}

TEST_F(DownloadBrowserTest, TakenNamesAreNeverWrittenThrough) {
    // A dangling link takes its name: the download must not create the file it points to.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    const QString link = QDir(DownloadDir()).filePath("x.mp4");
    ASSERT_TRUE(QFile::link(target, link));
    const std::string whole = MediaResponse();
    // Half of the body is subtracted from the end, so the first piece carries the complete head
    // and 153600 bytes of body.
    const std::size_t half = whole.size() - kMedia.size() / 2;
    m_server.On("/m/x.mp4", {Send(whole.substr(0, half)), Pause(1500), Send(whole.substr(half))});
    m_browser.SetAddress(ToQString(m_server.Url("/m/x.mp4")));

    // While the body stalls, the chosen name is already held: nobody can create it anew.
    const QString chosen = QDir(DownloadDir()).filePath("x (1).mp4");
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(chosen); }, 10000))
        << FolderEntries().join('|').toStdString();
    QFile rival(chosen);
    // NewOnly makes open() fail when the file exists, which is how a second program racing for the
    // same name would find out that it is taken.
    EXPECT_FALSE(rival.open(QIODevice::WriteOnly | QIODevice::NewOnly));

    ASSERT_TRUE(WaitFor([] { return AllRowsFinished(1); }));
    EXPECT_TRUE(HasFile("x (1).mp4", kMedia));
    // The link must come through unchanged, neither replaced by the download nor followed to its
    // target.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(FolderEntries(), (QStringList{"x (1).mp4", "x.mp4"}));
}

TEST_F(DownloadBrowserTest, ACancelledDownloadLeavesNothingBehind) {
    const std::string whole = MediaResponse();
    const std::size_t half = whole.size() - kMedia.size() / 2;
    // The 3 second pause keeps the row running long enough for the click on cancel to hit an
    // unfinished download.
    m_server.On("/m/x.mp4", {Send(whole.substr(0, half)), Pause(3000), Send(whole.substr(half))});
    m_browser.SetAddress(ToQString(m_server.Url("/m/x.mp4")));
    ASSERT_TRUE(WaitFor([] { return FolderEntries().contains("x.mp4"); }, 10000));

    // The same "rowButton" cancels while the download runs and removes the row once it has
    // finished; the text check makes sure the click below means cancel.
    auto* cancel = Indicator()->findChild<QPushButton*>(QStringLiteral("rowButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
    cancel->click();
    ASSERT_TRUE(WaitFor([] { return AllRowsFinished(1); }));
    EXPECT_EQ(RowStatuses(), QStringList{QStringLiteral("已取消")});
    // The row may say 已取消 before the files are gone, hence the separate wait.
    EXPECT_TRUE(WaitFor([] { return FolderEntries().isEmpty(); }, 5000))
        << FolderEntries().join('|').toStdString();
}

TEST_F(DownloadBrowserTest, AddressesABrowserTakesAreDownloadedThroughRedirects) {
    struct Case {
        std::string written;  // after the server's address
        const char* served;   // the path the request arrives at
        QString file;
    };
    // A blank is sent as %20, and a percent sign that starts no valid escape is sent as %25. The
    // file name is the decoded form again, so "c%zz.mp4" comes back as written. After a redirect
    // the final address names the file: "d.mp4", not "moved".
    const std::vector<Case> cases{
        {"/t/a b.mp4", "/t/a%20b.mp4", "a b.mp4"},
        {"/t/c%zz.mp4", "/t/c%25zz.mp4", "c%zz.mp4"},
        {"/t/moved", "/t/d.mp4", "d.mp4"},  // media addresses redirect
    };
    m_server.On("/t/moved", testsupport::Redirect(302, "/t/d.mp4"));
    for (const Case& c : cases) {
        m_server.On(c.served, {Send(MediaResponse())});
        m_browser.SetAddress(ToQString(m_server.Url(c.written)));
    }
    ASSERT_TRUE(WaitFor([&] { return AllRowsFinished(static_cast<int>(cases.size())); }))
        << RowStatuses().join('|').toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // One request per address shows that the address was neither retried in another spelling
        // nor fetched twice.
        EXPECT_EQ(m_server.RequestsFor(c.served).size(), 1u);
        EXPECT_TRUE(HasFile(c.file, kMedia)) << FolderEntries().join('|').toStdString();
    }
}

TEST_F(DownloadBrowserTest, ADownloadFolderThatCannotBeMadeShowsTheFailure) {
    ASSERT_TRUE(QDir(DownloadDir()).removeRecursively());
    {
        // A plain file now stands where the folder should be, so creating the folder has to fail;
        // the scope closes it before the download starts.
        QFile blocker(DownloadDir());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("a plain file");
    }
    m_server.On("/media/song.mp4", {Send(MediaResponse())});
    m_browser.SetAddress(ToQString(m_server.Url("/media/song.mp4")));

    ASSERT_TRUE(WaitFor([] { return AllRowsFinished(1); }));
    EXPECT_EQ(RowStatuses().value(0), QStringLiteral("下载失败：无法创建下载文件夹 ") +
                                          DownloadDir() + QStringLiteral("（已有同名文件）"));
    EXPECT_EQ(ReadFile(DownloadDir()), "a plain file");
    // SetUp() of a later test could not create the folder while a plain file holds its name.
    ASSERT_TRUE(QFile::remove(DownloadDir()));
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
    for (const std::string& text : texts) m_browser.SetAddress(ToQString(text));

    // The condition never holds, so this just runs the event loop for 1.5 seconds, giving a
    // wrongly started download time to show itself; the result is ignored on purpose.
    WaitFor([] { return false; }, 1500);
    // The texts must be turned down before the engine is loaded, not by the engine: even the
    // address with a scheme but no host leaves it unstarted.
    EXPECT_FALSE(m_browser.EngineStarted());
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(Indicator(), nullptr);
    EXPECT_TRUE(QDir(DownloadDir()).entryList(QDir::Files).isEmpty());
}

}  // namespace
