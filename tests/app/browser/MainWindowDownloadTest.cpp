// 下载 in the real main window: the download leaves the window itself untouched (no native
// window re-created, nothing turned native), and its indicator opens beside the window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "BrowserTestEnv.h"
#include "app/Settings.h"
#include "app/toolkit/FindControl.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/windows/MainWindow.h"
#include "resolvers/ControlNames.h"
#include "resolvers/PlayUrlTable.h"
#include "support/TestHttpServer.h"

using namespace browsertest;

namespace {

// Counts the native-window changes of one widget.
class WinIdWatch : public QObject {
  public:
    // Qt sends WinIdChange to the very widget whose native window changes, so a filter on this one
    // widget ignores changes in its children.
    explicit WinIdWatch(QWidget* widget) { widget->installEventFilter(this); }
    int changes = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only counts; the base class returns false, so the widget still handles the event as
        // usual.
        if (event->type() == QEvent::WinIdChange) ++changes;
        return QObject::eventFilter(watched, event);
    }
};

TEST(MainWindowDownloadTest, TheFirstDownloadLeavesTheWindowAsItIsAndOpensBesideIt) {
    testsupport::TestHttpServer server;
    server.On("/notice.txt", testsupport::Ok("notice", "text/plain"));
    const std::string media = MediaBytes(128 * 1024);
    server.On("/v/clip.mp4", testsupport::Ok(media, "video/mp4"));
    Settings settings = LoadSettings();
    settings.makerServer = QString::fromStdString(server.Url(""));

    PlayUrlTable table;
    MainWindow window(settings, table);
    // Connected before show(), because the signal may come as soon as the event loop runs.
    QSignalSpy created(&window, &MainWindow::createdHandlerFinished);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitFor([&] { return created.count() == 1; }, 10000));
    // The baseline is read once the window is up: winId() would itself create a native window if
    // there were none yet.
    const WId before = window.winId();
    const QWindow* handle = window.windowHandle();
    const auto surface = handle->surfaceType();
    // Installed after the first show, so the window's own creation is not counted and the expected
    // count is 0.
    WinIdWatch watch(&window);

    window.Controls().SetContent(main_window::kChangbaResultBox, server.Url("/v/clip.mp4"));
    auto* download = FindControlAs<QAbstractButton>(&window, main_window::kChangbaDownloadButton);
    ASSERT_NE(download, nullptr);
    download->click();
    // Comparing all 131072 bytes keeps the wait going while the file is missing or only partly
    // written.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(DownloadDir() + "/clip.mp4") == media; }));

    // The counter also catches a window that was re-created in between, which equal ids before and
    // after might not show.
    EXPECT_EQ(watch.changes, 0);
    EXPECT_EQ(window.winId(), before);
    EXPECT_EQ(window.windowHandle(), handle);
    EXPECT_EQ(window.windowHandle()->surfaceType(), surface);
    // The search is recursive and also returns child windows such as dialogs, which are native by
    // right, so those are excluded.
    for (const QWidget* child : window.findChildren<QWidget*>())
        EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow) && !child->isWindow())
            << child->metaObject()->className() << " " << child->objectName().toStdString();

    QWidget* indicator = Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    // Frame geometry includes the title bar and borders, so not even the decorations may overlap.
    EXPECT_FALSE(indicator->frameGeometry().intersects(window.frameGeometry()));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(indicator->frameGeometry()));
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Mesa's GLX frames are found only by the slow unwinder, and only then can they be suppressed.
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif
