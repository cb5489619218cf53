// Real X input (XTest) while the program waits on the network: a click during the notice read
// runs before the next read, a close click during a notice that then ends empty closes the
// window at once, and clicks on the greyed 获取 during a fetch start no second fetch, while a
// click on another control made meanwhile still runs afterwards.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "AppTestSupport.h"
#include "XUser.h"
#include "app/windows/AboutWindow.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using apptest::Control;
using namespace testsupport;
using xinput::RunLoopUntil;
using xinput::ScreenPoint;
using xinput::XUser;

constexpr const char* kNoticePath = "/qelvo/zhuangtai.txt";

class RealInputTest : public apptest::MainWindowTest {
  protected:
    TestHttpServer m_server;

    // The window at its stored place, not yet shown: its controls' screen points are known.
    MainWindow& Create() {
        Settings settings = apptest::SettingsWithServer(QString::fromStdString(m_server.Url("")));
        settings.playInfoService = QString::fromStdString(m_server.Url(""));
        m_window = std::make_unique<MainWindow>(settings, m_table);
        return *m_window;
    }
    QPoint Point(const char* name) { return ScreenPoint(Control<QWidget>(m_window.get(), name)); }
    // Holds once the window is up and its notice read has begun.
    std::function<bool()> NoticeAsked() {
        return [this] { return !m_server.RequestsFor(kNoticePath).empty(); };
    }
};

TEST_F(RealInputTest, AClickDuringTheNoticeRunsBeforeTheNextRead) {
    m_server.On(kNoticePath,
                Reply{Send(Response(200, {"Content-Length: 18"}, "", false)), Send("first "),
                      Pause(1200), Send("second"), Pause(1500), Send("third.")});
    MainWindow& window = Create();
    QSignalSpy finished(&window, &MainWindow::createdHandlerFinished);
    bool switchedDuringRead = false;
    QString noticeAtSwitch = QStringLiteral("(no switch)");
    QObject::connect(Control<QStackedWidget>(&window, main_window::kPages),
                     &QStackedWidget::currentChanged, &window, [&] {
                         switchedDuringRead = finished.count() == 0;
                         noticeAtSwitch =
                             Control<QLabel>(&window, main_window::kNoticeLabel)->text();
                     });
    XUser user(NoticeAsked(), {{500, Point(main_window::kKuaishouIcon)}});
    window.show();
    ASSERT_TRUE(RunLoopUntil([&] { return finished.count() == 1 && user.Done(); }, 10000));
    EXPECT_TRUE(user.AllClicked());
    EXPECT_EQ(apptest::CurrentPage(&window), 3);
    EXPECT_TRUE(switchedDuringRead);
    EXPECT_TRUE(noticeAtSwitch.isEmpty());
    EXPECT_EQ(Control<QLabel>(&window, main_window::kNoticeLabel)->text(),
              QStringLiteral("first secondthird."));
}

TEST_F(RealInputTest, AboutClickedDuringTheNoticeHoldsTheReadUntilItsDialogCloses) {
    m_server.On(kNoticePath, Reply{Send(Response(200, {"Content-Length: 12"}, "", false)),
                                   Send("first "), Pause(600), Send("second")});
    MainWindow& window = Create();
    QPoint ok;
    {
        AboutWindow probe(&window);  // placed as every opening places it
        ok = ScreenPoint(Control<QWidget>(&probe, about_window::kOkButton));
    }
    QSignalSpy finished(&window, &MainWindow::createdHandlerFinished);
    bool dialogSeen = false;
    bool readDoneWhileOpen = false;
    XUser user(NoticeAsked(), {{300, Point(main_window::kAboutButton)}, {2000, ok}});
    window.show();
    ASSERT_TRUE(RunLoopUntil(
        [&] {
            if (QApplication::activeModalWidget()) {
                dialogSeen = true;
                readDoneWhileOpen = readDoneWhileOpen || finished.count() > 0;
            }
            return finished.count() == 1 && user.Done();
        },
        10000));
    EXPECT_TRUE(user.AllClicked());
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(readDoneWhileOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Control<QLabel>(&window, main_window::kNoticeLabel)->text(),
              QStringLiteral("first second"));
}

TEST_F(RealInputTest, ACloseClickDuringANoticeThatEndsEmptyClosesTheWindowAtOnce) {
    // The answer's head at once, then nothing until the server closes: the read that waits
    // there is the notice's last, and it ends empty.
    m_server.On(kNoticePath,
                Reply{Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"), Pause(1500), Close()});
    MainWindow& window = Create();
    QSignalSpy finished(&window, &MainWindow::createdHandlerFinished);
    QSignalSpy closed(&window, &MainWindow::closed);
    QElapsedTimer sinceNoticeEnd;
    QObject::connect(&window, &MainWindow::createdHandlerFinished, &window,
                     [&] { sinceNoticeEnd.start(); });
    XUser user(NoticeAsked(), {{500, Point(main_window::kCloseIcon)}});
    window.show();
    // One loop throughout: leaving a loop wakes the dispatcher, which would hide the fault.
    EXPECT_TRUE(RunLoopUntil([&] { return closed.count() == 1; }, 6000));
    EXPECT_TRUE(user.AllClicked());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_LT(sinceNoticeEnd.elapsed(), 1000);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(Control<QLabel>(&window, main_window::kNoticeLabel)->text().isEmpty());
}

TEST_F(RealInputTest, ClicksOnTheGreyedFetchButtonStartNoSecondFetch) {
    m_server.On("/s/song", Reply{Pause(1500), Send(Response(200, {}, "<p>no mv</p>"))});
    m_server.On(kNoticePath, Ok("notice"));
    MainWindow& window = Create();
    QSignalSpy finished(&window, &MainWindow::createdHandlerFinished);
    window.show();
    ASSERT_TRUE(RunLoopUntil([&] { return finished.count() == 1; }, 5000));
    ASSERT_TRUE(xinput::ClickAt(Point(main_window::kChangbaIcon)));
    ASSERT_TRUE(RunLoopUntil([&] { return apptest::CurrentPage(&window) == 1; }, 3000));
    Control<QLineEdit>(&window, main_window::kShareBox)
        ->setText(QString::fromStdString(m_server.Url("/s/song")));
    auto* get = Control<QPushButton>(&window, main_window::kChangbaGetButton);
    const QPoint getPoint = Point(main_window::kChangbaGetButton);

    // One click starts the fetch; two more on the greyed button and one on the 美拍 icon follow
    // while it waits.
    ASSERT_TRUE(xinput::ClickAt(getPoint));
    XUser user([this] { return m_server.RequestsFor("/s/song").size() == 1; },
               {{200, getPoint}, {400, getPoint}, {600, Point(main_window::kMeipaiIcon)}});
    ASSERT_TRUE(RunLoopUntil([&] { return user.Done() && get->isEnabled(); }, 8000));
    EXPECT_TRUE(user.AllClicked());
    // Whatever was held back has run by now.
    RunLoopUntil([] { return false; }, 1500);
    EXPECT_EQ(m_server.RequestsFor("/s/song").size(), 1u);
    EXPECT_EQ(apptest::CurrentPage(&window), 2);
    EXPECT_EQ(
        Control<QWidget>(&window, main_window::kChangbaResultBox)->property("plainText").toString(),
        QStringLiteral("不是MV地址"));

    // A click once the button is enabled again fetches as ever.
    ASSERT_TRUE(xinput::ClickAt(Point(main_window::kChangbaIcon)));
    ASSERT_TRUE(RunLoopUntil([&] { return apptest::CurrentPage(&window) == 1; }, 3000));
    ASSERT_TRUE(xinput::ClickAt(getPoint));
    EXPECT_TRUE(RunLoopUntil([&] { return m_server.RequestsFor("/s/song").size() == 2u; }, 5000));
    RunLoopUntil([&] { return get->isEnabled(); }, 5000);
}

}  // namespace
