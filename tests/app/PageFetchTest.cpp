// The fetch, copy and download buttons through the real window, against a local server.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/browser/BrowserControl.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using apptest::Click;
using apptest::Control;
using namespace testsupport;

// Each test types an address into a page's box, clicks that page's button and reads the result box
// straight afterwards, so a click has to return with its work done. The pages to fetch, the play
// information and the redirects all come from one local server whose replies are set before the
// clicks. One window serves a whole test, and later steps build on what earlier ones left in the
// boxes and radio buttons.
class PageFetchTest : public apptest::MainWindowTest {
  protected:
    TestHttpServer m_server;

    // The maker's server is set to an unreachable one, so the notice is not asked of m_server.
    // Only the play information service needs a setting here; the page addresses reach the program
    // through the input boxes.
    MainWindow& OpenWithServer() {
        Settings settings = apptest::SettingsWithServer(apptest::UnreachableServer());
        settings.playInfoService = QString::fromStdString(m_server.Url(""));
        return Open(settings);
    }
    QString Url(const std::string& target) { return QString::fromStdString(m_server.Url(target)); }
    // The casts pick the setter that fits: the address boxes here are single-line edits and the
    // result boxes plain-text edits. The new text replaces the old one, and a control of neither
    // type is left as it is.
    void Type(const char* box, const QString& text) {
        QWidget* control = FindControl(m_window.get(), box);
        if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(text);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) edit->setPlainText(text);
    }
    QString Box(const char* box) {
        return Control<QPlainTextEdit>(m_window.get(), box)->toPlainText();
    }
};

TEST_F(PageFetchTest, MeipaiAndKuaishouShowTheCutAddress) {
    m_server.On("/media/1", Ok("<div data-video=\"http://v.example/m1.mp4\" class=x></div>"));
    // The poster attribute stands before src, so the cut has to find the video's address and not
    // simply the first quoted value.
    m_server.On("/photo/1", Ok("<video poster=\"p.jpg\" src=\"http://v.example/k1.mp4\" "
                               "controls=\"controls\" loop=\"loop\"></video>"));
    MainWindow& window = OpenWithServer();

    Click(&window, main_window::kMeipaiIcon);
    Type(main_window::kMeipaiInputBox, Url("/media/1"));
    Click(&window, main_window::kMeipaiGetButton);
    EXPECT_EQ(Box(main_window::kMeipaiResultBox), QStringLiteral("http://v.example/m1.mp4"));

    Click(&window, main_window::kKuaishouIcon);
    Type(main_window::kKuaishouInputBox, Url("/photo/1"));
    Click(&window, main_window::kKuaishouGetButton);
    EXPECT_EQ(Box(main_window::kKuaishouResultBox), QStringLiteral("http://v.example/k1.mp4"));
    // A fetch on one page leaves the result of another page alone.
    EXPECT_EQ(Box(main_window::kMeipaiResultBox), QStringLiteral("http://v.example/m1.mp4"));

    // A page without the markers empties the box: the earlier result is gone.
    Click(&window, main_window::kMeipaiIcon);
    // No reply was set for this path.
    Type(main_window::kMeipaiInputBox, Url("/missing"));
    Click(&window, main_window::kMeipaiGetButton);
    EXPECT_TRUE(Box(main_window::kMeipaiResultBox).isEmpty());
}

// The values travel through four steps: the share page holds a script address with vid, siteid and
// playerid; these go into the playinfo request as vid=V1, uid=S1 and pid=P1; its XML lists the
// play addresses; and the redirect target of the chosen one lands in the result box.
TEST_F(PageFetchTest, ChangbaResolvesThroughPlayInfoAndBothServers) {
    const std::string script = m_server.Url("/player.js?vid=V1&siteid=S1&playerid=P1&w=1");
    // The 300 ms pause keeps the fetch busy long enough for the 100 ms timer below to look at the
    // button.
    m_server.On("/s/song",
                Reply{Pause(300), Send(Response(200, {"Content-Type: text/html"},
                                                "<p class=pcsong_photos></p><div><script "
                                                "src=\"" +
                                                    script + "\"></script></div>"))});
    // Two qualities with two addresses each, in the order server 1, server 2. The first address
    // carries an escaped ampersand, as XML demands.
    m_server.On("/servlet/playinfo",
                Ok("<root><q desp=\"高清\"><c playurl=\"" + m_server.Url("/play/hd1?a=1&amp;b=2") +
                   "\"/><c playurl=\"" + m_server.Url("/play/hd2") +
                   "\"/></q><q desp=\"标清\"><c "
                   "playurl=\"" +
                   m_server.Url("/play/sd1") + "\"/><c playurl=\"" + m_server.Url("/play/sd2") +
                   "\"/></q></root>"));
    for (const char* name : {"hd1", "hd2", "sd1", "sd2"}) {
        // The reply is set for the path alone, and it also answers hd1 when that is asked with its
        // query.
        m_server.On(std::string("/play/") + name,
                    Redirect(302, std::string("http://media.example/") + name + ".mp4"));
    }
    MainWindow& window = OpenWithServer();
    Click(&window, main_window::kChangbaIcon);
    Type(main_window::kShareBox, Url("/s/song"));
    auto* get = Control<QPushButton>(&window, main_window::kChangbaGetButton);
    bool disabledDuringFetch = false;
    // This can run only if the click handles events while it waits for the server. If it did not
    // run in time, the flag stays false and the check after the click fails.
    QTimer::singleShot(100, &window, [&] { disabledDuringFetch = !get->isEnabled(); });
    Click(&window, main_window::kChangbaGetButton);

    EXPECT_TRUE(disabledDuringFetch);
    EXPECT_TRUE(get->isEnabled());
    EXPECT_EQ(Box(main_window::kChangbaResultBox), QStringLiteral("http://media.example/hd1.mp4"));
    auto* combo = Control<QComboBox>(&window, main_window::kQualityList);
    // A wrong count ends the test here, before the items are read.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("高清"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(Control<QRadioButton>(&window, main_window::kServer2)->isVisible());
    const auto play = m_server.RequestsFor("/play/hd1");
    ASSERT_EQ(play.size(), 1u);
    // The &amp; of the XML has become a plain ampersand in the request.
    EXPECT_EQ(play[0].target, "/play/hd1?a=1&b=2");
    const auto info = m_server.RequestsFor("/servlet/playinfo");
    ASSERT_EQ(info.size(), 1u);
    // rfind with position 0 is a prefix test: it yields 0 only if the target starts with this
    // text. What follows the last ampersand is left open, and lid is sent empty.
    EXPECT_EQ(info[0].target.rfind("/servlet/playinfo?uid=S1&vid=V1&lid=&pid=P1&", 0), 0u);

    // From here the test walks through the remaining pairs. Server 2 with the first quality gives
    // hd2, the second quality with server 2 still checked gives sd2, and going back to server 1
    // gives sd1.
    Click(&window, main_window::kServer2);
    EXPECT_EQ(Box(main_window::kChangbaResultBox), QStringLiteral("http://media.example/hd2.mp4"));
    // The user's choice of the second quality, by keyboard.
    combo->setFocus();
    // A key press counts as the user's choice and raises the combo box's activated signal, which
    // setting the index from code does not.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(Box(main_window::kChangbaResultBox), QStringLiteral("http://media.example/sd2.mp4"));
    Click(&window, main_window::kServer1);
    EXPECT_EQ(Box(main_window::kChangbaResultBox), QStringLiteral("http://media.example/sd1.mp4"));
}

TEST_F(PageFetchTest, CopyPutsExactlyTheResultBoxOnTheClipboard) {
    MainWindow& window = OpenWithServer();
    Click(&window, main_window::kChangbaIcon);
    // Empty text, a failure message, and text with leading blanks, line breaks and a character
    // outside the BMP: nothing may be trimmed, filtered or converted on the way.
    const QString texts[] = {
        QString(),
        QStringLiteral("获取失败！"),
        QStringLiteral("  edited line 1\nline 2 中文 \xF0\x9F\x8E\xB5\n"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Other text goes onto the clipboard first. Without it the empty row could pass although
        // nothing had been copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        Type(main_window::kChangbaResultBox, text);
        Click(&window, main_window::kCopyButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        // Copying leaves the box itself unchanged.
        EXPECT_EQ(Box(main_window::kChangbaResultBox), text);
    }
}

TEST_F(PageFetchTest, DownloadOfAMessageStartsNothing) {
    MainWindow& window = OpenWithServer();
    auto* browser = Control<BrowserControl>(&window, main_window::kDownloadBrowser);
    Click(&window, main_window::kChangbaIcon);
    // The box holds a message and no address, so there is nothing to download.
    Type(main_window::kChangbaResultBox, QStringLiteral("获取失败！"));
    Click(&window, main_window::kChangbaDownloadButton);
    Click(&window, main_window::kMeipaiIcon);
    Click(&window, main_window::kMeipaiDownloadButton);  // empty box
    // Neither click may start the browser engine, leave the Meipai page or leave a message box
    // open.
    EXPECT_FALSE(browser->EngineStarted());
    EXPECT_EQ(apptest::CurrentPage(&window), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
