// Every control of the three windows exists under its layout name, of its kind, at its place
// in window coordinates and with its caption.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <span>

#include "AppTestSupport.h"
#include "app/widgets/HyperlinkBox.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/ServiceWindow.h"
#include "resolvers/ControlNames.h"

namespace {

using apptest::Control;
using apptest::RectInWindow;

// One row of a layout table; ExpectControls looks the control up by name and compares the rest.
struct Expected {
    const char* name;
    // Matched by class name through Qt's meta-object, so a base class passes too and the control's
    // own header isn't needed.
    const char* kind;     // class the control is, or inherits
    QRect rect;           // window coordinates
    // An empty string is checked, unlike nullptr: the control must then show no text.
    const char* caption;  // nullptr: not checked
};

// Page controls stand at the page control's corner (3, 61) plus their own place.
constexpr QRect Page(int x, int y, int w, int h) { return {3 + x, 61 + y, w, h}; }

// The rows written with Page() are shifted to window coordinates: Page(79, 45, 80, 16) is compared
// as {82, 106, 80, 16}. kDownloadBrowser starts at x 504, right of the 434 wide window, so it
// exists without being seen. kNoticeLabel is expected empty because the test opens the window
// against a server that doesn't answer.
const Expected kMainWindow[] = {
    {main_window::kHomeIcon, "PictureButton", {72, 8, 48, 48}, nullptr},
    {main_window::kChangbaIcon, "PictureButton", {136, 8, 48, 48}, nullptr},
    {main_window::kMeipaiIcon, "PictureButton", {200, 8, 48, 48}, nullptr},
    {main_window::kKuaishouIcon, "PictureButton", {264, 8, 48, 48}, nullptr},
    {main_window::kCloseIcon, "PictureButton", {396, 1, 37, 20}, nullptr},
    {main_window::kAboutButton, "QPushButton", {367, 288, 56, 24}, "关于"},
    {main_window::kPages, "QStackedWidget", {3, 61, 429, 267}, nullptr},
    {main_window::kDownloadBrowser, "BrowserControl", {504, 312, 64, 80}, nullptr},
    {main_window::kPoster, "PictureBox", Page(5, 0, 191, 258), nullptr},
    {main_window::kNoticeLabel, "QLabel", Page(222, 135, 192, 48), ""},
    {main_window::kMakerLink, "HyperlinkBox", Page(277, 187, 72, 32), "官方网站"},
    {main_window::kServiceButton, "QPushButton", Page(313, 227, 48, 24), "客服"},
    {main_window::kShareLabel, "QLabel", Page(32, 23, 64, 24), "唱吧MV地址："},
    {main_window::kShareBox, "QLineEdit", Page(104, 25, 240, 23), nullptr},
    {main_window::kQualityList, "QComboBox", Page(112, 70, 80, 20), nullptr},
    {main_window::kServer1, "QRadioButton", Page(200, 61, 64, 24), "服务器1"},
    {main_window::kServer2, "QRadioButton", Page(200, 85, 64, 24), "服务器2"},
    {main_window::kChangbaGetButton, "QPushButton", Page(282, 61, 64, 24), "获取"},
    {main_window::kChangbaDownloadButton, "QPushButton", Page(282, 86, 64, 24), "下载"},
    {main_window::kChangbaResultLabel, "QLabel", Page(32, 120, 64, 24), "下载MV地址："},
    {main_window::kChangbaResultBox, "QPlainTextEdit", Page(104, 122, 240, 62), nullptr},
    {main_window::kCopyButton, "QPushButton", Page(304, 192, 64, 24), "复制"},
    {main_window::kMeipaiLabel, "QLabel", Page(79, 45, 80, 16), "美拍视频地址："},
    {main_window::kMeipaiInputBox, "QPlainTextEdit", Page(79, 65, 208, 32), nullptr},
    {main_window::kMeipaiGetButton, "QPushButton", Page(311, 73, 56, 32), "获取"},
    {main_window::kMeipaiResultLabel, "QLabel", Page(79, 102, 96, 16), "视频下载地址："},
    {main_window::kMeipaiResultBox, "QPlainTextEdit", Page(78, 121, 208, 40), nullptr},
    {main_window::kMeipaiDownloadButton, "QPushButton", Page(310, 108, 56, 32), "下载"},
    {main_window::kKuaishouLabel, "QLabel", Page(65, 28, 88, 16), "快手视频地址："},
    {main_window::kKuaishouInputBox, "QPlainTextEdit", Page(64, 49, 240, 48), nullptr},
    {main_window::kKuaishouGetButton, "QPushButton", Page(319, 69, 72, 40), "获取"},
    {main_window::kKuaishouResultLabel, "QLabel", Page(65, 93, 102, 32), "快手视频下载地址："},
    {main_window::kKuaishouResultBox, "QPlainTextEdit", Page(63, 121, 241, 40), nullptr},
    {main_window::kKuaishouDownloadButton, "QPushButton", Page(319, 110, 72, 32), "下载"},
};

// Inside the poster (-8, 27) for the three controls placed on it.
const Expected kAboutWindow[] = {
    {about_window::kTitleBand, "QLabel", {-16, 0, 440, 30}, "    关于Qelvo助手"},
    {about_window::kPoster, "PictureBox", {-8, 27, 304, 381}, nullptr},
    {about_window::kUpdateDateLabel, "QLabel", {16, 355, 138, 24}, "更新时间：2015.03.07"},
    {about_window::kVersionLabel, "QLabel", {15, 381, 161, 16}, "主程序版本：Ysmer版（1.0.1）"},
    {about_window::kOkButton, "QPushButton", {196, 367, 88, 32}, "确定"},
};

// Push buttons and radio buttons both answer as QAbstractButton. Any other kind gives a null
// QString, which equals an empty one, so a row for such a control should leave its caption
// nullptr.
QString CaptionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return QString();
}

// Checks every row even after a failure, with the control's name in each message. Controls on
// pages that are not current are covered as well, because the lookup and the mapping to window
// coordinates don't depend on visibility.
void ExpectControls(QWidget* window, std::span<const Expected> table) {
    for (const Expected& row : table) {
        SCOPED_TRACE(row.name);
        QWidget* control = Control<QWidget>(window, row.name);
        // Control has already recorded the failure; skipping the row avoids a null pointer and
        // lets the remaining rows run.
        if (!control) continue;
        EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
        EXPECT_EQ(RectInWindow(control), row.rect);
        if (row.caption) {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.caption));
        }
        // Holds for every QLabel in the table, derived classes included. Plain text keeps Qt from
        // reading markup in a caption, as its automatic format could, and without focus a label
        // stays out of the Tab order.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        }
    }
}

class MainWindowLayoutTest : public apptest::MainWindowTest {};

TEST_F(MainWindowLayoutTest, EveryControlAtItsPlaceWithItsCaption) {
    MainWindow& window = OpenOffline();
    ExpectControls(&window, kMainWindow);
}

TEST_F(MainWindowLayoutTest, WindowIsFramelessFixedAndTitled) {
    MainWindow& window = OpenOffline();
    EXPECT_EQ(window.size(), QSize(434, 326));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Qelvo视频助手"));
    EXPECT_FALSE(window.windowIcon().isNull());
    // A frameless window has no title bar to add an offset, so this is also the corner of its
    // contents.
    EXPECT_EQ(window.pos(), QPoint(50, 50));
    EXPECT_EQ(Control<QStackedWidget>(&window, main_window::kPages)->count(), 4);
    EXPECT_EQ(apptest::CurrentPage(&window), 0);
}

// Opens the window with settings of its own and checks the state before any click: samples in the
// input boxes, empty results, no quality and the first server chosen.
TEST_F(MainWindowLayoutTest, ControlsStartAsTheLayoutHoldsThem) {
    Settings settings = apptest::SettingsWithServer(apptest::UnreachableServer());
    // Three different samples, so a text that lands in the wrong box is noticed; this one also has
    // characters beyond ASCII.
    settings.changbaSample = QStringLiteral("http://changba.example/s/样例");
    settings.meipaiSample = QStringLiteral("http://meipai.example/media/1");
    settings.kuaishouSample = QStringLiteral("http://kuaishou.example/i/photo/lwx");
    MainWindow& window = Open(settings);

    EXPECT_EQ(Control<QLineEdit>(&window, main_window::kShareBox)->text(), settings.changbaSample);
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kMeipaiInputBox)->toPlainText(),
              settings.meipaiSample);
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kKuaishouInputBox)->toPlainText(),
              settings.kuaishouSample);
    for (const char* result : {main_window::kChangbaResultBox, main_window::kMeipaiResultBox,
                               main_window::kKuaishouResultBox}) {
        // Empty but not read-only: the user may edit or paste an address there.
        EXPECT_TRUE(Control<QPlainTextEdit>(&window, result)->toPlainText().isEmpty()) << result;
        EXPECT_FALSE(Control<QPlainTextEdit>(&window, result)->isReadOnly()) << result;
    }
    auto* combo = Control<QComboBox>(&window, main_window::kQualityList);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 0);
    // -1 is Qt's index for no selection, which goes with a list that has no entries yet.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(Control<QRadioButton>(&window, main_window::kServer1)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&window, main_window::kServer2)->isChecked());
    // The link follows the configured server, here the unreachable address, and not a fixed one.
    EXPECT_EQ(Control<HyperlinkBox>(&window, main_window::kMakerLink)->Target(),
              QUrl(settings.makerServer));
    for (const char* icon :
         {main_window::kHomeIcon, main_window::kChangbaIcon, main_window::kMeipaiIcon,
          main_window::kKuaishouIcon, main_window::kCloseIcon}) {
        auto* button = Control<QWidget>(&window, icon);
        // Clicking an icon therefore leaves the keyboard focus where it was, and Tab passes the
        // icons by.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << icon;
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << icon;
    }
    // The counterpart to the icons: this button has to be reachable by keyboard.
    EXPECT_NE(Control<QWidget>(&window, main_window::kAboutButton)->focusPolicy(), Qt::NoFocus);
}

// Builds the window without a parent and never shows it, so sizes, places and captions must
// already be set by its constructor.
TEST(AboutWindowLayoutTest, EveryControlAtItsPlaceWithItsCaption) {
    AboutWindow window(nullptr);
    EXPECT_EQ(window.size(), QSize(290, 404));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    ExpectControls(&window, kAboutWindow);
    auto* band = Control<QLabel>(&window, about_window::kTitleBand);
    // The colours are read from the palette, not from painted pixels.
    EXPECT_EQ(band->palette().color(QPalette::Window), QColor(47, 47, 47));
    EXPECT_EQ(band->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Without this a child widget doesn't paint its palette background, and the white title would
    // stand on whatever lies behind it.
    EXPECT_TRUE(band->autoFillBackground());
}

// The contact differs from the one in DialogTest, so a number fixed in the window's code could not
// pass both. This window isn't shown either.
TEST(ServiceWindowLayoutTest, ContactLineFromTheSettings) {
    Settings settings = apptest::SettingsWithServer(apptest::UnreachableServer());
    settings.contact = QStringLiteral("123456789");
    ServiceWindow window(settings, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("客服窗口"));
    EXPECT_EQ(window.size(), QSize(189, 140));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // Unlike the main and about windows, this one keeps the system's title bar, and with it a way
    // to close it.
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    // The browser reaches from x -8 to 472 and down to y 168, beyond the 189 x 140 window, so only
    // part of it can be seen. Its rectangle is still compared in full.
    const Expected table[] = {
        {service_window::kContactLabel, "QLabel", {7, 4, 160, 16}, "客服QQ：123456789"},
        {service_window::kServicePage, "BrowserControl", {-8, 24, 480, 144}, nullptr},
    };
    ExpectControls(&window, table);
}

}  // namespace
