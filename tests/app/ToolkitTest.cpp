// The property layer: texts cross between GB18030 and Qt losslessly, and the program's writes
// raise none of the events the handlers are bound to.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "AppTestSupport.h"
#include "app/toolkit/QtText.h"
#include "app/windows/AboutWindow.h"

namespace {

using apptest::Control;

struct RoundTrip {
    const char* what;
    const char* utf8;
    const char* gb18030;  // the same text in the system code page
};
const RoundTrip kTexts[] = {
    {"empty", "", ""},
    {"ascii", "http://a.b/c?d=1&e=2", "http://a.b/c?d=1&e=2"},
    {"chinese", "获取失败！", "\xBB\xF1\xC8\xA1\xCA\xA7\xB0\xDC\xA3\xA1"},
    {"non-BMP", "\xF0\xA0\x80\x80", "\x95\x32\x82\x36"},  // U+20000: four GB18030 bytes
    {"mixed lines", "a\n中 b\n", "a\n\xD6\xD0 b\n"},
};

TEST(QtTextTest, TextsCrossBothWaysUnchanged) {
    for (const RoundTrip& row : kTexts) {
        SCOPED_TRACE(row.what);
        const QString string = QString::fromUtf8(row.utf8);
        EXPECT_EQ(FromQString(string), Text(row.gb18030));
        EXPECT_EQ(ToQString(row.gb18030), string);
    }
}

class PageControlsTest : public apptest::MainWindowTest {};

TEST_F(PageControlsTest, EditBoxContentsRoundTrip) {
    MainWindow& window = OpenOffline();
    QtPageControls& controls = window.Controls();
    for (const char* box : {"编辑框1", "编辑框2", "编辑框4", "编辑框6"}) {
        for (const RoundTrip& row : kTexts) {
            if (std::string(box) == "编辑框1" && std::string(row.what) == "mixed lines") continue;
            SCOPED_TRACE(std::string(box) + " " + row.what);
            controls.SetContent(box, row.gb18030);
            EXPECT_EQ(controls.Content(box), Text(row.gb18030));
        }
    }
    controls.SetCaption("透明标签7", kTexts[3].gb18030);
    EXPECT_EQ(Control<QLabel>(&window, "透明标签7")->text(), QString::fromUtf8(kTexts[3].utf8));
}

TEST_F(PageControlsTest, WritesRaiseNoEvent) {
    MainWindow& window = OpenOffline();
    apptest::Click(&window, "图形按钮7");
    QtPageControls& controls = window.Controls();
    auto* combo = Control<QComboBox>(&window, "组合框1");
    auto* radio = Control<QRadioButton>(&window, "单选框2");
    QSignalSpy activated(combo, &QComboBox::activated);
    QSignalSpy indexChanged(combo, &QComboBox::currentIndexChanged);
    QSignalSpy textChanged(Control<QPlainTextEdit>(&window, "编辑框2"),
                           &QPlainTextEdit::textChanged);
    QSignalSpy clicked(Control<QPushButton>(&window, "按钮1"), &QPushButton::clicked);
    QSignalSpy toggled(radio, &QRadioButton::toggled);

    controls.ComboAddItem("组合框1", "\xB8\xDF\xC7\xE5");  // 高清
    controls.ComboAddItem("组合框1", "SD");
    controls.SetCurrentItem("组合框1", 1);
    controls.SetContent("编辑框2", "x");
    controls.SetDisabled("按钮1", true);
    controls.SetDisabled("按钮1", false);
    controls.SetVisible("单选框2", false);
    controls.SetVisible("单选框2", true);
    EXPECT_EQ(controls.ComboItemCount("组合框1"), 2);
    EXPECT_EQ(controls.CurrentItem("组合框1"), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("高清"));
    controls.ComboClear("组合框1");
    EXPECT_EQ(controls.CurrentItem("组合框1"), -1);
    apptest::Spin(20);

    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(indexChanged.count(), 0);
    EXPECT_EQ(textChanged.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(radio->isVisible());
    EXPECT_TRUE(controls.IsChecked("单选框1"));
    EXPECT_FALSE(controls.IsChecked("单选框2"));
}

TEST_F(PageControlsTest, ClickedRadioIsCheckedBeforeItsHandlerRuns) {
    MainWindow& window = OpenOffline();
    apptest::Click(&window, "图形按钮7");
    auto* second = Control<QRadioButton>(&window, "单选框2");
    bool seenChecked = false;
    QObject::connect(second, &QRadioButton::clicked, &window, [&] {
        seenChecked =
            window.Controls().IsChecked("单选框2") && !window.Controls().IsChecked("单选框1");
    });
    apptest::Click(&window, "单选框2");
    EXPECT_TRUE(seenChecked);
}

TEST_F(PageControlsTest, ControlsOfAnOpenDialogAreNotTheWindowsOwn) {
    MainWindow& window = OpenOffline();
    AboutWindow about(&window);  // a child of the main window, with its own 按钮1 and 图片框1
    EXPECT_EQ(FindControl(&window, "按钮1")->window(), &window);
    EXPECT_EQ(FindControl(&window, "图片框1")->window(), &window);
    EXPECT_EQ(FindControl(&about, "按钮1")->window(), &about);
}

}  // namespace
