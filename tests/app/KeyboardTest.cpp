// Keys in the main window: Tab walks each page's controls in a fixed order and never types into
// a box; Return types no line break into an input box.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "AppTestSupport.h"
#include "resolvers/ControlNames.h"

namespace {

using apptest::Click;
using apptest::Control;

class KeyboardTest : public apptest::MainWindowTest {
  protected:
    // The name stands in for the widget, so a walk can be compared as a list of strings; lost
    // focus shows up there as "(none)".
    QString FocusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
};

struct TabCase {
    const char* icon;
    std::vector<const char*> order;  // from the first control, Tab by Tab, back to it
};

TEST_F(KeyboardTest, TabWalksEachPageInOrderAndTypesNothing) {
    // kServer2 is missing from the Changba row because Tab enters an exclusive radio group at its
    // checked button, which is kServer1 in a new window.
    const TabCase cases[] = {
        {main_window::kHomeIcon, {main_window::kServiceButton, main_window::kAboutButton}},
        {main_window::kChangbaIcon,
         {main_window::kShareBox, main_window::kQualityList, main_window::kServer1,
          main_window::kChangbaGetButton, main_window::kChangbaDownloadButton,
          main_window::kChangbaResultBox, main_window::kCopyButton, main_window::kAboutButton}},
        {main_window::kMeipaiIcon,
         {main_window::kMeipaiInputBox, main_window::kMeipaiGetButton,
          main_window::kMeipaiResultBox, main_window::kMeipaiDownloadButton,
          main_window::kAboutButton}},
        {main_window::kKuaishouIcon,
         {main_window::kKuaishouInputBox, main_window::kKuaishouGetButton,
          main_window::kKuaishouResultBox, main_window::kKuaishouDownloadButton,
          main_window::kAboutButton}},
    };
    MainWindow& window = OpenOffline();
    // QApplication::focusWidget() reports a widget only while its window is active.
    window.activateWindow();
    for (const char* box : {main_window::kChangbaResultBox, main_window::kMeipaiResultBox,
                            main_window::kKuaishouResultBox}) {
        // A known text to compare with after the walk: a box that took Tab as input would hold a
        // tab character as well.
        Control<QPlainTextEdit>(&window, box)->setPlainText(QStringLiteral("http://r/1"));
    }
    const QString before[] = {
        Control<QPlainTextEdit>(&window, main_window::kMeipaiInputBox)->toPlainText(),
        Control<QPlainTextEdit>(&window, main_window::kKuaishouInputBox)->toPlainText()};
    for (const TabCase& row : cases) {
        SCOPED_TRACE(row.icon);
        Click(&window, row.icon);
        Control<QWidget>(&window, row.order.front())->setFocus(Qt::TabFocusReason);
        std::vector<std::string> seen;
        seen.push_back(FocusName().toStdString());
        // One Tab per control, so the last one has to wrap round to the first. On the home page 2
        // Tabs give 3 names: kServiceButton, kAboutButton, kServiceButton.
        for (size_t i = 0; i < row.order.size(); ++i) {
            // The target is looked up again for each key, since the Tab before has moved the
            // focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(FocusName().toStdString());
        }
        std::vector<std::string> expected(row.order.begin(), row.order.end());
        expected.push_back(row.order.front());
        EXPECT_EQ(seen, expected);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The full round ended on the first control, so one step back wraps to the last.
        EXPECT_EQ(FocusName().toStdString(), row.order.back());
    }
    for (const char* box : {main_window::kChangbaResultBox, main_window::kMeipaiResultBox,
                            main_window::kKuaishouResultBox}) {
        EXPECT_EQ(Control<QPlainTextEdit>(&window, box)->toPlainText(),
                  QStringLiteral("http://r/1"))
            << box;
    }
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kMeipaiInputBox)->toPlainText(),
              before[0]);
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kKuaishouInputBox)->toPlainText(),
              before[1]);
}

// Types Return, keypad Enter and then a letter at the end of each box. The result boxes take the
// same keys and do break lines, which shows that the keys arrive and that only the input boxes
// hold them back.
TEST_F(KeyboardTest, ReturnBreaksNoLineInAnInputBox) {
    struct Box {
        const char* icon;
        const char* name;
        bool takesLineBreaks;
    };
    const Box boxes[] = {
        {main_window::kMeipaiIcon, main_window::kMeipaiInputBox, false},
        {main_window::kKuaishouIcon, main_window::kKuaishouInputBox, false},
        {main_window::kChangbaIcon, main_window::kChangbaResultBox, true},
        {main_window::kMeipaiIcon, main_window::kMeipaiResultBox, true},
        {main_window::kKuaishouIcon, main_window::kKuaishouResultBox, true},
    };
    MainWindow& window = OpenOffline();
    window.activateWindow();
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        Click(&window, box.icon);
        auto* edit = Control<QPlainTextEdit>(&window, box.name);
        edit->setPlainText(QStringLiteral("http://a/b"));
        edit->setFocus();
        // setPlainText leaves the cursor at the start, where the typed keys would land ahead of
        // the address.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClicks(edit, QStringLiteral("c"));
        // Two line breaks and the c in a result box, the c alone in an input box: it drops the
        // break but still takes text.
        EXPECT_EQ(edit->toPlainText(), box.takesLineBreaks ? QStringLiteral("http://a/b\n\nc")
                                                           : QStringLiteral("http://a/bc"));
        // Neither key may move the focus on to another control.
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

}  // namespace
