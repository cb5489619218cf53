// The property layer: texts cross between GB18030 and Qt unchanged (but for the private-use
// characters glibc has no GB18030 code for), and the program's writes raise none of the events
// the handlers are bound to.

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
#include "app/windows/WindowControls.h"
#include "resolvers/ControlNames.h"

namespace {

using apptest::Control;

// A table of texts, each in UTF-8 and in GB18030, is sent first through the bare conversion
// functions and then through the window's controls. The tests after it watch what the control
// layer does to the widgets: which signals its writes raise, when a clicked radio button reads as
// checked, and which window a looked-up name belongs to. The last test runs lookups that must fail
// in child processes, because a missing control ends the program.
struct RoundTrip {
    const char* what;
    const char* utf8;
    const char* gb18030;  // the same text in the system code page
};
// The order and the names matter to the code below: the caption check takes the row at index 3,
// and the row "mixed lines" is skipped by name for the single-line box.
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
        // Each direction is compared with a fixed text and not with the other's result, so two
        // errors that cancel each other out would still show.
        EXPECT_EQ(FromQString(string), Text(row.gb18030));
        EXPECT_EQ(ToQString(row.gb18030), string);
    }
}

class PageControlsTest : public apptest::MainWindowTest {};

TEST_F(PageControlsTest, EditBoxContentsRoundTrip) {
    MainWindow& window = OpenOffline();
    QtPageControls& controls = window.Controls();
    for (const char* box : {main_window::kShareBox, main_window::kChangbaResultBox,
                            main_window::kMeipaiResultBox, main_window::kKuaishouResultBox}) {
        for (const RoundTrip& row : kTexts) {
            // The share box is a single-line edit, which cannot keep line breaks, so the text with
            // several lines is tried only in the result boxes. The names are turned into strings
            // so that their characters are compared and not their pointers.
            if (std::string(box) == main_window::kShareBox &&
                std::string(row.what) == "mixed lines")
                continue;
            SCOPED_TRACE(std::string(box) + " " + row.what);
            controls.SetContent(box, row.gb18030);
            EXPECT_EQ(controls.Content(box), Text(row.gb18030));
        }
    }
    // The label is written through the control layer but read from the widget itself, which shows
    // that the four-byte character arrives as one character in Qt.
    controls.SetCaption(main_window::kNoticeLabel, kTexts[3].gb18030);
    EXPECT_EQ(Control<QLabel>(&window, main_window::kNoticeLabel)->text(),
              QString::fromUtf8(kTexts[3].utf8));
}

TEST_F(PageControlsTest, WritesRaiseNoEvent) {
    MainWindow& window = OpenOffline();
    // The page has to be showing, because isVisible() at the end is false for a control on a
    // hidden page.
    apptest::Click(&window, main_window::kChangbaIcon);
    QtPageControls& controls = window.Controls();
    auto* combo = Control<QComboBox>(&window, main_window::kQualityList);
    auto* radio = Control<QRadioButton>(&window, main_window::kServer2);
    QSignalSpy activated(combo, &QComboBox::activated);
    // Qt raises this signal and textChanged for changes made from code too: the first item added
    // moves the index from -1 to 0. A count of zero therefore means that the control layer holds
    // them back. By contrast, activated and clicked come from the user or from click().
    QSignalSpy indexChanged(combo, &QComboBox::currentIndexChanged);
    QSignalSpy textChanged(Control<QPlainTextEdit>(&window, main_window::kChangbaResultBox),
                           &QPlainTextEdit::textChanged);
    QSignalSpy clicked(Control<QPushButton>(&window, main_window::kChangbaGetButton),
                       &QPushButton::clicked);
    QSignalSpy toggled(radio, &QRadioButton::toggled);

    controls.ComboAddItem(main_window::kQualityList, "\xB8\xDF\xC7\xE5");  // 高清
    controls.ComboAddItem(main_window::kQualityList, "SD");
    controls.SetCurrentItem(main_window::kQualityList, 1);
    controls.SetContent(main_window::kChangbaResultBox, "x");
    controls.SetDisabled(main_window::kChangbaGetButton, true);
    controls.SetDisabled(main_window::kChangbaGetButton, false);
    controls.SetVisible(main_window::kServer2, false);
    controls.SetVisible(main_window::kServer2, true);
    EXPECT_EQ(controls.ComboItemCount(main_window::kQualityList), 2);
    EXPECT_EQ(controls.CurrentItem(main_window::kQualityList), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("高清"));
    controls.ComboClear(main_window::kQualityList);
    // An empty list has no current item, which reads as -1.
    EXPECT_EQ(controls.CurrentItem(main_window::kQualityList), -1);
    // Events still in the queue get a chance to arrive before the counts are read.
    apptest::Spin(20);

    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(indexChanged.count(), 0);
    EXPECT_EQ(textChanged.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(radio->isVisible());
    // Hiding and showing the second radio button has not moved the check mark away from the first.
    EXPECT_TRUE(controls.IsChecked(main_window::kServer1));
    EXPECT_FALSE(controls.IsChecked(main_window::kServer2));
}

TEST_F(PageControlsTest, ClickedRadioIsCheckedBeforeItsHandlerRuns) {
    MainWindow& window = OpenOffline();
    apptest::Click(&window, main_window::kChangbaIcon);
    auto* second = Control<QRadioButton>(&window, main_window::kServer2);
    bool seenChecked = false;
    // The check is made inside the signal, since that is when the program's own handlers read the
    // radio buttons. By then the new button must be checked and the other one cleared, or a
    // handler would work with the old choice.
    QObject::connect(second, &QRadioButton::clicked, &window, [&] {
        seenChecked = window.Controls().IsChecked(main_window::kServer2) &&
                      !window.Controls().IsChecked(main_window::kServer1);
    });
    apptest::Click(&window, main_window::kServer2);
    EXPECT_TRUE(seenChecked);
}

TEST_F(PageControlsTest, ControlsOfAnOpenDialogAreNotTheWindowsOwn) {
    MainWindow& window = OpenOffline();
    AboutWindow about(
        &window);  // a child of the main window; some of its names are the window's too
    // window() gives the top-level window a widget sits in. The dialog is a child object of the
    // main window but a window of its own, so a search from the main window must not return the
    // dialog's controls, even where the names are the same.
    EXPECT_EQ(FindControl(&window, main_window::kChangbaGetButton)->window(), &window);
    EXPECT_EQ(FindControl(&window, main_window::kPoster)->window(), &window);
    EXPECT_EQ(FindControl(&about, about_window::kOkButton)->window(), &about);
}

// A window whose layout lacks a control its code uses stops at once, naming the control, rather
// than failing later at the first click.
TEST(WindowControlsDeathTest, AMissingOrMistypedControlStopsTheProgram) {
    // The threadsafe style starts the test program afresh for each death check. A plain fork would
    // copy only the calling thread, which is risky once Qt has started others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        // Each function makes its own widgets, so they exist only in the child process that is
        // about to end.
        std::function<void()> lookUp;
        const char* message;
    } cases[] = {
        {"no such control",
         [] {
             QWidget empty;
             FindMainWindowControls(&empty);
         },
         "no control .* of type PictureButton"},
        {"another window's controls",
         [] {
             AboutWindow about(nullptr);
             FindMainWindowControls(&about);
         },
         "no control .* of type PictureButton"},
        {"a control of another type",
         [] {
             QWidget window;
             QLabel label(&window);
             // The name is right but the widget is a QLabel, so a lookup by name alone would
             // succeed; the failure has to come from the type.
             label.setObjectName(QString::fromUtf8(about_window::kOkButton));
             FindAboutWindowControls(&window);
         },
         "of type QPushButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message is a regular expression searched for in the child's error output, so the
        // process must end and also say which type of control it wanted.
        EXPECT_DEATH(c.lookUp(), c.message);
    }
}

}  // namespace
