// The notice step: the maker's notice shows on the Home page, literally, while the window
// stays usable; a window closed during the read gets nothing written and the loop ends.

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using apptest::Control;
using namespace testsupport;

// Every test scripts the reply a local server gives for one path, points a MainWindow at that
// server and compares the notice label with the expected text. Two tests use the fixture's open
// helpers and read the label as soon as these return. The other two build the window by hand,
// because something has to happen while the read is still under way; they arm timers and signal
// spies first, call show(), and wait for createdHandlerFinished before judging the label.
constexpr const char* kNoticePath = "/qelvo/zhuangtai.txt";

QString NoticeOf(QWidget* window) {
    return Control<QLabel>(window, main_window::kNoticeLabel)->text();
}

// The reply is a script of sends and pauses in raw bytes, while shown is the decoded Unicode text
// expected in the label.
struct NoticeCase {
    const char* what;
    Reply reply;
    QString shown;
};

class NoticeTest : public apptest::MainWindowTest {
  protected:
    TestHttpServer m_server;
    // An empty target gives the server's bare base address, so the path requested is the one the
    // program adds itself.
    Settings ServerSettings() {
        return apptest::SettingsWithServer(QString::fromStdString(m_server.Url("")));
    }
};

TEST_F(NoticeTest, LabelShowsTheBodyAsReceived) {
    // The first row sends eight GBK bytes that decode to four characters. A 404 body is shown like
    // any other. The last row announces 2500 bytes and delivers 1000, 1000 and 500 with pauses
    // between them, so a read that stopped at the first piece would show only the a's.
    const NoticeCase cases[] = {
        {"gbk notice", Ok("\xBD\xF1\xC8\xD5\xB9\xAB\xB8\xE6", "text/plain"),
         QStringLiteral("今日公告")},
        {"markup stays text", Ok("<b>x</b><img src=\"http://127.0.0.1:1/a.png\">", "text/html"),
         QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:1/a.png\">")},
        {"error page",
         {Send(Response(404, {}, "<h1>Not Found</h1>"))},
         QStringLiteral("<h1>Not Found</h1>")},
        {"empty file", Ok("", "text/plain"), QString()},
        {"long notice in pieces",
         {Send(Response(200, {"Content-Length: 2500"}, "", false)), Send(std::string(1000, 'a')),
          Pause(50), Send(std::string(1000, 'b')), Pause(50), Send(std::string(500, 'c'))},
         QString(1000, QLatin1Char('a')) + QString(1000, QLatin1Char('b')) +
             QString(500, QLatin1Char('c'))},
    };
    for (const NoticeCase& row : cases) {
        SCOPED_TRACE(row.what);
        m_server.On(kNoticePath, row.reply);
        // The request list is emptied for each row, so the count of one below belongs to this
        // row's window alone.
        m_server.ClearRequests();
        MainWindow& window = Open(ServerSettings());
        EXPECT_EQ(NoticeOf(&window), row.shown);
        EXPECT_EQ(m_server.RequestsFor(kNoticePath).size(), 1u);
        // The window goes before the next row changes the server's reply for the same path.
        m_window.reset();
    }
}

TEST_F(NoticeTest, UnreachableServerLeavesTheLabelEmptyAndTheWindowWorks) {
    QElapsedTimer timer;
    timer.start();
    MainWindow& window = OpenOffline();
    // A failed connection must not hold up the start: five seconds is the limit for opening the
    // window.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(NoticeOf(&window).isEmpty());
    apptest::Click(&window, main_window::kMeipaiIcon);
    EXPECT_EQ(apptest::CurrentPage(&window), 2);
}

TEST_F(NoticeTest, PageSwitchRunsWhileTheNoticeReads) {
    // The announced 12 bytes are "first " and "second", six each, so the read cannot be complete
    // until the 800 ms pause is over.
    m_server.On(kNoticePath, Reply{Send(Response(200, {"Content-Length: 12"}, "", false)),
                                   Send("first "), Pause(800), Send("second")});
    m_window = std::make_unique<MainWindow>(ServerSettings(), m_table);
    // The spy is attached before show(), so the signal cannot slip past it.
    QSignalSpy finished(m_window.get(), &MainWindow::createdHandlerFinished);
    // Neither start value satisfies the checks below, so the test fails if the queued click never
    // ran.
    int pageDuringRead = -1;
    bool noticeEmptyDuringRead = false;
    // Queued while the first read waits: it must run before the notice is written.
    QTimer::singleShot(300, m_window.get(), [&] {
        // The timer fires 300 ms in, well inside the 800 ms pause, and then posts the click as a
        // further event to the button. Both hops need the window to keep handling events during
        // the read.
        QMetaObject::invokeMethod(
            FindControlAs<QAbstractButton>(m_window.get(), main_window::kKuaishouIcon),
            [&] {
                FindControlAs<QAbstractButton>(m_window.get(), main_window::kKuaishouIcon)->click();
                pageDuringRead = apptest::CurrentPage(m_window.get());
                noticeEmptyDuringRead = NoticeOf(m_window.get()).isEmpty();
            },
            Qt::QueuedConnection);
    });
    m_window->show();
    ASSERT_TRUE(apptest::WaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(pageDuringRead, 3);
    EXPECT_TRUE(noticeEmptyDuringRead);
    EXPECT_EQ(NoticeOf(m_window.get()), QStringLiteral("first second"));
    // Writing the notice afterwards must not bring the Home page back.
    EXPECT_EQ(apptest::CurrentPage(m_window.get()), 3);
}

TEST_F(NoticeTest, ClosingDuringASlowNoticeWritesNothingAndEndsTheLoop) {
    // Only 7 of the announced 100 bytes arrive before a 20 second pause. That is longer than both
    // the watchdog and the time limit below, so the test passes only if closing cuts the read
    // short.
    m_server.On(kNoticePath, Reply{Send(Response(200, {"Content-Length: 100"}, "", false)),
                                   Send("partial"), Pause(20000), Send("rest")});
    m_window = std::make_unique<MainWindow>(ServerSettings(), m_table);
    QSignalSpy finished(m_window.get(), &MainWindow::createdHandlerFinished);
    QEventLoop loop;
    // A quit() called before exec() has no effect. The queued connection keeps it as an event for
    // the loop, so it counts even if the close happens while show() is still running.
    QObject::connect(m_window.get(), &MainWindow::closed, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(300, m_window.get(),
                       [&] { apptest::Click(m_window.get(), main_window::kCloseIcon); });
    // The watchdog leaves with 1, which tells a hang from the 0 of a normal quit.
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    m_window->show();
    EXPECT_EQ(loop.exec(), 0);
    // The created handler may still be returning when the loop ends, so the label is judged only
    // once it has finished.
    ASSERT_TRUE(apptest::WaitFor([&] { return finished.count() == 1; }));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(NoticeOf(m_window.get()).isEmpty());
    EXPECT_FALSE(m_window->isVisible());
}

}  // namespace
