// A result of a megabyte on one unbroken line shows at once, leaves the window responsive, and
// the box gives all of it back.

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/toolkit/QtText.h"
#include "resolvers/ControlNames.h"
#include "support/TestHttpServer.h"

namespace {

using apptest::Click;
using apptest::Control;
using namespace testsupport;

#if defined(__SANITIZE_ADDRESS__)
// The sanitized debug build converts texts between GB18030 and Qt several times slower; the
// layout that grew with the square of the length is Qt's own, unchanged by it.
constexpr qint64 kShownWithinMs = 4000;
#else
constexpr qint64 kShownWithinMs = 1000;
#endif

const std::string kLongAddress = "http://v.example/" + std::string(1 << 20, 'x') + ".mp4";

class LongResultTest : public apptest::MainWindowTest {
  protected:
    // How long the loop takes to run a timer due at once: what a click would wait.
    qint64 LoopDelayMs() {
        QElapsedTimer timer;
        timer.start();
        bool ran = false;
        QTimer::singleShot(0, m_window.get(), [&] { ran = true; });
        EXPECT_TRUE(apptest::WaitFor([&] { return ran; }));
        return timer.elapsed();
    }
    // Paints the box now, as the window would once the text is in.
    void Paint(QPlainTextEdit* box) { box->viewport()->repaint(); }
};

TEST_F(LongResultTest, EachResultBoxShowsAMegabyteLineAtOnceAndKeepsItWhole) {
    struct Box {
        const char* icon;
        const char* name;
    };
    const Box boxes[] = {{main_window::kChangbaIcon, main_window::kChangbaResultBox},
                         {main_window::kMeipaiIcon, main_window::kMeipaiResultBox},
                         {main_window::kKuaishouIcon, main_window::kKuaishouResultBox}};
    MainWindow& window = OpenOffline();
    for (const Box& row : boxes) {
        SCOPED_TRACE(row.name);
        Click(&window, row.icon);
        auto* box = Control<QPlainTextEdit>(&window, row.name);
        QElapsedTimer timer;
        timer.start();
        window.Controls().SetContent(row.name, kLongAddress);
        Paint(box);
        EXPECT_LT(timer.elapsed(), kShownWithinMs);
        EXPECT_LT(LoopDelayMs(), 200);
        EXPECT_EQ(window.Controls().Content(row.name), kLongAddress);
        EXPECT_EQ(box->toPlainText().size(), qsizetype(kLongAddress.size()));
        EXPECT_FALSE(box->isReadOnly());
    }
    // 复制 hands all of it on.
    Click(&window, main_window::kChangbaIcon);
    Click(&window, main_window::kCopyButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ToQString(kLongAddress));
}

TEST_F(LongResultTest, AMeipaiFetchOfAMegabyteAddressShowsAtOnce) {
    TestHttpServer server;
    server.On("/media/long", Ok("<div data-video=\"" + kLongAddress + "\"></div>"));
    MainWindow& window = OpenOffline();
    Click(&window, main_window::kMeipaiIcon);
    Control<QPlainTextEdit>(&window, main_window::kMeipaiInputBox)
        ->setPlainText(QString::fromStdString(server.Url("/media/long")));
    auto* box = Control<QPlainTextEdit>(&window, main_window::kMeipaiResultBox);
    QElapsedTimer timer;
    timer.start();
    Click(&window, main_window::kMeipaiGetButton);
    Paint(box);
    EXPECT_LT(timer.elapsed(), kShownWithinMs + 1000);  // the fetch itself, from 127.0.0.1
    EXPECT_EQ(box->toPlainText(), ToQString(kLongAddress));
    EXPECT_LT(LoopDelayMs(), 200);
}

}  // namespace
