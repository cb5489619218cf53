// The whole program against a hostile server: stalls, cut connections, huge pages, header blocks
// and answers, redirect loops and broken bytes. Every fault must end in the outcome the program
// shows for a failed or odd answer (an empty result box, 获取失败！, the notice read so far),
// while the window keeps painting, and the next fetch must work normally.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/toolkit/QtText.h"
#include "net/NetSettings.h"
#include "resolvers/ChangbaSteps.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using apptest::Click;
using apptest::Control;
using namespace testsupport;

// Short time-outs, so that a stall ends within the test's patience.
constexpr HttpTimeouts kHttp{1000, 2500};
// Both limits are 1500 ms, so the notice tests' bounds on stallMs and connectMs come to the same
// 1500 + 4000 = 5500 ms.
constexpr WinInetTimeouts kWinInet{1500, 1500};

// A page of 50 bytes with one video address. It is the answer of the recovery fetch, and it also
// opens the longer body in MeipaiFaults, so a broken answer there has already delivered a usable
// address.
const std::string kGoodMeipai = "<div data-video=\"http://v.example/good.mp4\"></div>";

// Counts the paints of a window while a handler blocks, with a timer asking for repaints the
// way a moving window or an expose would.
class PaintCounter : public QObject {
  public:
    // update() merely schedules a paint, and both the timer and the paint need a running event
    // loop. A handler that blocks without processing events therefore leaves the count at 0.
    explicit PaintCounter(QWidget* window) : m_window(window) {
        window->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, window, [window] { window->update(); });
        m_timer.start(20);
    }
    int Paints() const { return m_paints; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the window alone, so paint events delivered to its child widgets are
        // not counted. Returning false lets the event go on to the window, which still paints
        // normally.
        if (watched == m_window && event->type() == QEvent::Paint) ++m_paints;
        return false;
    }

  private:
    QWidget* m_window;
    QTimer m_timer;
    int m_paints = 0;
};

// Runs the main window against a scripted loopback server under short time-outs. A test registers
// its answers with m_server.On, opens the window, clicks through ClickAndMeasure and reads a box
// back.
class HostileServerTest : public apptest::MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The limits must be in place before a test opens the window, because the notice is
        // already fetched while it opens.
        SetHttpTimeouts(kHttp);
        SetWinInetTimeouts(kWinInet);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        // The setters belong to no window or server object, so the short limits would otherwise
        // stay in force for later tests in the same process. Default-constructed values put the
        // normal ones back.
        SetHttpTimeouts(HttpTimeouts{});
        SetWinInetTimeouts(WinInetTimeouts{});
    }

    MainWindow& OpenWithServer(const QString& makerServer = apptest::UnreachableServer()) {
        Settings settings = apptest::SettingsWithServer(makerServer);
        // The server's port is picked by the system at run time, so the play info service has to
        // be set from Url(""), which gives scheme, host and port with no path.
        settings.playInfoService = QString::fromStdString(m_server.Url(""));
        return Open(settings);
    }
    void Type(const char* box, const std::string& text) {
        // Replaces the whole text without key events. It therefore also serves to plant an old
        // value in a result box before a fetch.
        Control<QPlainTextEdit>(m_window.get(), box)->setPlainText(QString::fromStdString(text));
    }
    QString Box(const char* box) {
        return Control<QPlainTextEdit>(m_window.get(), box)->toPlainText();
    }

    struct Run {
        qint64 ms = 0;
        int paints = 0;
    };
    // Clicks a control and reports how long its handler took and how often the window painted.
    Run ClickAndMeasure(const char* control) {
        // The counter must exist before the click and lives until the return, so its timer runs
        // for the whole handler. Click returns after the handler has finished, which is why
        // elapsed() covers the complete fetch.
        PaintCounter counter(m_window.get());
        QElapsedTimer timer;
        timer.start();
        Click(m_window.get(), control);
        return {timer.elapsed(), counter.Paints()};
    }

    // A Meipai fetch of target; returns the result box.
    QString Meipai(const std::string& target, Run* run = nullptr) {
        Type(main_window::kMeipaiInputBox, m_server.Url(target));
        // The box is read after the click has returned, so it shows the final state of this fetch.
        // A caller that doesn't need the timing leaves run null.
        const Run r = ClickAndMeasure(main_window::kMeipaiGetButton);
        if (run) *run = r;
        return Box(main_window::kMeipaiResultBox);
    }

    TestHttpServer m_server;
};

// One broken answer with its expected result. The reply is a function so that a large body, such
// as the 20 MB page, is built when its turn comes and not for the whole table at once.
struct MeipaiFault {
    const char* name;
    std::function<Reply()> reply;
    QString outcome;  // what the result box shows afterwards
    bool stalls;      // the fetch waits for a time-out, painting meanwhile
};

// The head of an answer that announces length bytes of body, whatever is sent after it.
std::string Head(int status, std::vector<std::string> lines, std::size_t length) {
    // Response adds no length of its own when it finds this line, so the announced length stands
    // even if fewer bytes follow. Head(200, {}, 5000) with 1500 bytes after it leaves the client
    // waiting for 3500 more.
    lines.push_back("Content-Length: " + std::to_string(length));
    return Response(status, lines, "");
}

std::vector<MeipaiFault> MeipaiFaults() {
    // 50 bytes of good page and 4000 blanks make 4050. The lambdas below capture the body by value
    // because they are called after this function has returned.
    const std::string body = kGoodMeipai + std::string(4000, ' ');
    return {
        {"stall before the headers", [] { return Reply{Pause(30000)}; }, "", true},
        {"stall mid-body",
         [body] {
             // The first 100 of 4050 bytes contain the complete marker, so the empty outcome shows
             // that a page which didn't arrive whole yields no address.
             return Reply{Send(Head(200, {}, body.size()) + body.substr(0, 100)), Pause(30000)};
         },
         "", true},
        {"connection cut mid-body",
         [body] {
             // Here 200 of the 4050 announced bytes arrive before the connection closes. The
             // marker is among them, yet the outcome is empty, and no time-out is needed to get
             // there.
             return Reply{Send(Head(200, {}, body.size()) + body.substr(0, 200)), Close()};
         },
         "", false},
        {"a 20 MB page",
         [] {
             // The marker stands after 20,971,520 filler bytes, so finding it proves that the page
             // was read to its very end.
             return Ok(std::string(20u << 20, 'x') +
                       "<div data-video=\"http://v.example/big.mp4\">");
         },
         "http://v.example/big.mp4", false},
        {"an endless page past the size bound",
         [] {
             // The chunk size is hexadecimal: 4000 announces 0x4000 = 16384 bytes, which is what
             // each chunk carries. Stream repeats the chunk without a closing zero chunk, so the
             // body has no end of its own.
             return Reply{Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"),
                          Stream("4000\r\n" + std::string(0x4000, 'x') + "\r\n", 30000)};
         },
         "", false},
        {"an endless redirect loop", [] { return Redirect(302, "/fault"); }, "", false},
        {"a 1 MB header block",
         [body] {
             // 1024 lines with 1000 filler bytes each come to more than 1,024,000 bytes of
             // headers. The good body follows them in full, so the empty outcome is due to the
             // headers.
             std::vector<std::string> lines;
             for (int i = 0; i < 1024; ++i)
                 lines.push_back("X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'f'));
             return Reply{Send(Head(200, lines, body.size()) + body)};
         },
         "", false},
        {"a body of invalid UTF-8 around the marker",
         [] {
             // \xFF and \xFE are not valid anywhere in UTF-8, \xC3 wants a continuation byte but
             // is followed by the tag's '<', and \xE5\x94 is a three-byte character cut short. A
             // decoder that swallowed the '<' would damage the tag.
             return Ok("\xFF\xFE\xC3<div data-video=\"http://v.example/u.mp4\">\xE5\x94",
                       "text/html");
         },
         "http://v.example/u.mp4", false},
    };
}

TEST_F(HostileServerTest, MeipaiFaultsEndInTheirOutcomeAndTheNextFetchWorks) {
    // One window serves all the faults in turn, so anything a fault left behind would show up in
    // the fetches after it.
    OpenWithServer();
    Click(m_window.get(), main_window::kMeipaiIcon);
    m_server.On("/good", Ok(kGoodMeipai));
    for (const MeipaiFault& fault : MeipaiFaults()) {
        SCOPED_TRACE(fault.name);
        const Reply reply = fault.reply();
        // On replaces the previous answer for the path. The name matters to the redirect loop,
        // whose Location is /fault itself.
        m_server.On("/fault", reply);
        Run run;
        EXPECT_EQ(Meipai("/fault", &run), fault.outcome);
        // The bound is at most 2500 + 3000 = 5500 ms, far below the server's 30000 ms pause, so a
        // fetch that waited for the server would exceed it.
        EXPECT_LT(run.ms, kHttp.totalMs + 3000) << "the request must end by its time-out";
        // Faults that end by themselves may finish before the 20 ms repaint timer fires, so a
        // count of 0 is acceptable for them.
        if (fault.stalls) {
            EXPECT_GT(run.paints, 0) << "the window must paint during a stall";
        }
        // Besides proving recovery, this leaves good.mp4 in the box. An empty outcome for the next
        // fault then means that its fetch cleared the box.
        EXPECT_EQ(Meipai("/good"), QStringLiteral("http://v.example/good.mp4"));
    }
}

TEST_F(HostileServerTest, KuaishouStallEndsEmptyAndTheNextFetchWorks) {
    OpenWithServer();
    Click(m_window.get(), main_window::kKuaishouIcon);
    m_server.On("/stall", Reply{Pause(30000)});
    m_server.On("/good", Ok("<video poster=\"a.jpg\" src=\"http://v.example/k.mp4\" "
                            "controls=\"controls\" loop=\"loop\">"));
    // Without old text, an empty box after the stall could just mean that the handler had not
    // touched it.
    Type(main_window::kKuaishouResultBox, "old result");
    Type(main_window::kKuaishouInputBox, m_server.Url("/stall"));
    const Run run = ClickAndMeasure(main_window::kKuaishouGetButton);
    EXPECT_EQ(Box(main_window::kKuaishouResultBox), QString());
    EXPECT_GT(run.paints, 0);
    Type(main_window::kKuaishouInputBox, m_server.Url("/good"));
    Click(m_window.get(), main_window::kKuaishouGetButton);
    EXPECT_EQ(Box(main_window::kKuaishouResultBox), QStringLiteral("http://v.example/k.mp4"));
}

class ChangbaHostileTest : public HostileServerTest {
  protected:
    void SetUp() override {
        HostileServerTest::SetUp();
        // The script address carries vid, siteid and playerid, the values a Changba fetch starts
        // from. A test may register /s/share again to replace this page.
        m_server.On("/s/share",
                    Ok("<p class=\"pcsong_photos\"><div><script src=\"http://p.example/x.js?"
                       "vid=V&siteid=S&playerid=P&y=1\"></script></div>"));
        // The play info service points at m_server, so that request arrives at /servlet/playinfo,
        // where each test registers its own answer.
        OpenWithServer();
        Click(m_window.get(), main_window::kChangbaIcon);
        Control<QLineEdit>(m_window.get(), main_window::kShareBox)
            ->setText(QString::fromStdString(m_server.Url("/s/share")));
    }
    // An answer of n qualities with two addresses each: /play/<i>/1 and /play/<i>/2.
    std::string Answer(int n) {
        std::string answer = "<r>";
        for (int i = 0; i < n; ++i) {
            const std::string base = m_server.Url("/play/" + std::to_string(i));
            // The playurl attribute appears twice in one tag on purpose: the first is the address
            // behind the first server button, the second the one behind the other. Answer(1) gives
            // quality q0 with /play/0/1 and /play/0/2.
            answer += "<v desp=\"q" + std::to_string(i) + "\" playurl=\"" + base +
                      "/1\" playurl=\"" + base + "/2\"/>";
        }
        return answer + "</r>";
    }
    QString Result() { return Box(main_window::kChangbaResultBox); }
};

TEST_F(ChangbaHostileTest, TenThousandQualitiesAreListedAndTheFirstResolved) {
    m_server.On("/servlet/playinfo", Ok(Answer(10000)));
    // Of the 20000 listed addresses this one alone has an answer, and the rest would get a 404.
    // The expected result therefore proves that the first address of the first quality was asked.
    m_server.On("/play/0/1", Redirect(302, "http://media.example/q0.mp4"));
    const Run run = ClickAndMeasure(main_window::kChangbaGetButton);
    auto* combo = Control<QComboBox>(m_window.get(), main_window::kQualityList);
    EXPECT_EQ(combo->count(), 10000);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Result(), QStringLiteral("http://media.example/q0.mp4"));
    EXPECT_LT(run.ms, 10000);
}

TEST_F(ChangbaHostileTest, HugeLocationValueIsShownWhole) {
    // 21 characters of prefix and 65536 of filler make 65557, and the comparison below covers
    // every one of them.
    const std::string location = "http://media.example/" + std::string(64 * 1024, 'L');
    m_server.On("/servlet/playinfo", Ok(Answer(1)));
    m_server.On("/play/0/1", Redirect(302, location));
    Click(m_window.get(), main_window::kChangbaGetButton);
    EXPECT_EQ(Result(), QString::fromStdString(location));
}

TEST_F(ChangbaHostileTest, StalledPlayAddressOnAServerClickFailsAndTheNextClickWorks) {
    m_server.On("/servlet/playinfo", Ok(Answer(1)));
    m_server.On("/play/0/1", Redirect(302, "http://media.example/one.mp4"));
    m_server.On("/play/0/2", Reply{Pause(30000)});
    Click(m_window.get(), main_window::kChangbaGetButton);
    // The rest of the test relies on a resolved first address, so it stops here if the opening
    // fetch went wrong.
    ASSERT_EQ(Result(), QStringLiteral("http://media.example/one.mp4"));

    const Run run = ClickAndMeasure(main_window::kServer2);
    // The stalled address must replace the earlier result with the failure text, not leave one.mp4
    // standing.
    EXPECT_EQ(Result(), ToQString(kFetchFailed));
    EXPECT_GT(run.paints, 0);
    EXPECT_LT(run.ms, kHttp.totalMs + 3000);
    Click(m_window.get(), main_window::kServer1);
    EXPECT_EQ(Result(), QStringLiteral("http://media.example/one.mp4"));
}

// The play address is asked for its Location only, so a redirect whose body misbehaves still
// resolves at once.
TEST_F(ChangbaHostileTest, RedirectWhoseBodyIsCutStallsOrNeverEndsResolvesAtOnce) {
    // The head promises 9000 bytes, but the cases using it send the 4 bytes of "part". A client
    // that insisted on the body would be left waiting for 8996 more.
    const std::string head =
        "HTTP/1.1 302 Found\r\nLocation: http://media.example/q.mp4\r\nContent-Length: "
        "9000\r\n\r\n";
    const struct {
        const char* name;
        Reply reply;
    } cases[] = {
        {"cut", {Send(head + "part"), Close()}},
        {"stalls", {Send(head + "part"), Pause(30000)}},
        {"never ends",
         {Send("HTTP/1.1 302 Found\r\nLocation: http://media.example/q.mp4\r\n"
               "Transfer-Encoding: chunked\r\n\r\n"),
          Stream("400\r\n" + std::string(0x400, 'b') + "\r\n", 30000)}},
    };
    m_server.On("/servlet/playinfo", Ok(Answer(1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.On("/play/0/1", c.reply);
        // All three cases expect the same address, so the box needs other text first, or the
        // previous case's result could pass for this one's.
        Type(main_window::kChangbaResultBox, "old result");
        const Run run = ClickAndMeasure(main_window::kChangbaGetButton);
        EXPECT_EQ(Result(), QStringLiteral("http://media.example/q.mp4"));
        // Half of the total limit leaves no room for a fetch that resolves after running into that
        // limit, so this also fails when the right address comes late.
        EXPECT_LT(run.ms, kHttp.totalMs / 2);
    }
}

TEST_F(ChangbaHostileTest, BlanksInAnIdAndInAPlayAddressReachTheServerEscaped) {
    m_server.On("/s/share",
                Ok("<p class=\"pcsong_photos\"><div><script src=\"http://p.example/x.js?"
                   "vid=V 1&siteid=S&playerid=P&y=1\"></script></div>"));
    m_server.On("/servlet/playinfo",
                Ok("<v desp=\"q\" playurl=\"" + m_server.Url("/play/a b") + "\"/>"));
    // The server matches the path as it was sent, without decoding, so the route is registered in
    // its escaped form. A raw blank would miss it and get a 404.
    m_server.On("/play/a%20b", Redirect(302, "http://media.example/ab.mp4"));
    Click(m_window.get(), main_window::kChangbaGetButton);
    EXPECT_EQ(Result(), QStringLiteral("http://media.example/ab.mp4"));
    const auto info = m_server.RequestsFor("/servlet/playinfo");
    // Stops before info[0] is read in case no request arrived.
    ASSERT_EQ(info.size(), 1u);
    // The blank in "V 1" must arrive as %20. The trailing & in the pattern checks that the value
    // ends there and that the next parameter is still separate.
    EXPECT_NE(info[0].target.find("vid=V%201&"), std::string::npos) << info[0].target;
    EXPECT_EQ(m_server.RequestsFor("/play/a%20b").size(), 1u);
}

TEST_F(ChangbaHostileTest, StalledPlayInfoAnswerKeepsTheButtonDisabledThenEnablesIt) {
    m_server.On("/servlet/playinfo", Reply{Pause(30000)});
    bool disabledMeanwhile = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The flag is or-ed so that one tick with the button disabled is enough. Later ticks that
        // find it enabled cannot clear it.
        disabledMeanwhile |=
            !Control<QPushButton>(m_window.get(), main_window::kChangbaGetButton)->isEnabled();
    });
    // The probe must start before the click, since Click returns once the handler is done. Its
    // ticks arrive during the stall because the waiting fetch keeps processing events.
    probe.start(50);
    Click(m_window.get(), main_window::kChangbaGetButton);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(Control<QPushButton>(m_window.get(), main_window::kChangbaGetButton)->isEnabled());
    EXPECT_EQ(Control<QComboBox>(m_window.get(), main_window::kQualityList)->count(), 0);
}

class NoticeHostileTest : public HostileServerTest {
  protected:
    void SetUp() override { HostileServerTest::SetUp(); }
    // Opens the window over the notice server and returns the notice it shows, and how long
    // the creation handler took.
    QString OpenAndReadNotice(qint64* ms = nullptr) {
        QElapsedTimer timer;
        timer.start();
        // The same server is both maker server and play info service here, so the notice request
        // reaches the /qelvo/zhuangtai.txt route. That route must be registered before this call.
        OpenWithServer(QString::fromStdString(m_server.Url("")));
        if (ms) *ms = timer.elapsed();
        return Control<QLabel>(m_window.get(), main_window::kNoticeLabel)->text();
    }
};

TEST_F(NoticeHostileTest, FiveMegabyteNoticeShowsItsStartAndTheWindowStaysUsable) {
    // 5u << 20 is 5,242,880 characters, over a thousand times the 4096 that the label may hold.
    const std::string notice(5u << 20, 'n');
    m_server.On("/qelvo/zhuangtai.txt", Ok(notice, "text/plain"));
    qint64 ms = 0;
    const QString shown = OpenAndReadNotice(&ms);
    EXPECT_LT(ms, 10000);
    // The label holds far more than its 192 x 48 pixels can show, but not megabytes to lay out
    // at every paint.
    EXPECT_GE(shown.size(), 1000);
    EXPECT_LE(shown.size(), 4096);
    EXPECT_TRUE(QString::fromStdString(notice).startsWith(shown));
    QElapsedTimer paint;
    paint.start();
    (void)m_window->grab();
    EXPECT_LT(paint.elapsed(), 1000) << "drawing the home page must not stall on the notice";
    // Changing the page by a real click shows that input is still handled after the large notice.
    Click(m_window.get(), main_window::kChangbaIcon);
    EXPECT_EQ(apptest::CurrentPage(m_window.get()), 1);
}

TEST_F(NoticeHostileTest, StallMidNoticeShowsWhatArrived) {
    m_server.On("/qelvo/zhuangtai.txt",
                Reply{Send(Head(200, {}, 5000) + std::string(1500, 'a')), Pause(30000)});
    qint64 ms = 0;
    // Of 5000 announced bytes 1500 arrive, and these are kept. A cut notice is shown as far as it
    // came, whereas a cut Meipai page gives an empty result.
    EXPECT_EQ(OpenAndReadNotice(&ms), QString(1500, 'a'));
    EXPECT_LT(ms, kWinInet.stallMs + 4000);
}

TEST_F(NoticeHostileTest, StallBeforeTheHeadersGivesTheEmptyNotice) {
    m_server.On("/qelvo/zhuangtai.txt", Reply{Pause(30000)});
    qint64 ms = 0;
    EXPECT_EQ(OpenAndReadNotice(&ms), QString());
    // 1500 + 4000 = 5500 ms at most, so opening the window cannot have waited out the 30000 ms
    // pause.
    EXPECT_LT(ms, kWinInet.connectMs + 4000);
}

}  // namespace
