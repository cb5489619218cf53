// Keys in the main window: Tab walks each page's controls in a fixed order and never types into
// a box; Return types no line break into an input box.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "AppTestSupport.h"

namespace {

using apptest::Click;
using apptest::Control;

class KeyboardTest : public apptest::MainWindowTest {
  protected:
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
    const TabCase cases[] = {
        {"图形按钮6", {"按钮9", "按钮4"}},
        {"图形按钮7",
         {"编辑框1", "组合框1", "单选框1", "按钮1", "按钮3", "编辑框2", "按钮2", "按钮4"}},
        {"图形按钮2", {"编辑框3", "按钮5", "编辑框4", "按钮6", "按钮4"}},
        {"图形按钮5", {"编辑框5", "按钮7", "编辑框6", "按钮8", "按钮4"}},
    };
    MainWindow& window = OpenOffline();
    window.activateWindow();
    for (const char* box : {"编辑框2", "编辑框4", "编辑框6"}) {
        Control<QPlainTextEdit>(&window, box)->setPlainText(QStringLiteral("http://r/1"));
    }
    const QString before[] = {Control<QPlainTextEdit>(&window, "编辑框3")->toPlainText(),
                              Control<QPlainTextEdit>(&window, "编辑框5")->toPlainText()};
    for (const TabCase& row : cases) {
        SCOPED_TRACE(row.icon);
        Click(&window, row.icon);
        Control<QWidget>(&window, row.order.front())->setFocus(Qt::TabFocusReason);
        std::vector<std::string> seen;
        seen.push_back(FocusName().toStdString());
        for (size_t i = 0; i < row.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(FocusName().toStdString());
        }
        std::vector<std::string> expected(row.order.begin(), row.order.end());
        expected.push_back(row.order.front());
        EXPECT_EQ(seen, expected);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName().toStdString(), row.order.back());
    }
    for (const char* box : {"编辑框2", "编辑框4", "编辑框6"}) {
        EXPECT_EQ(Control<QPlainTextEdit>(&window, box)->toPlainText(),
                  QStringLiteral("http://r/1"))
            << box;
    }
    EXPECT_EQ(Control<QPlainTextEdit>(&window, "编辑框3")->toPlainText(), before[0]);
    EXPECT_EQ(Control<QPlainTextEdit>(&window, "编辑框5")->toPlainText(), before[1]);
}

TEST_F(KeyboardTest, ReturnBreaksNoLineInAnInputBox) {
    struct Box {
        const char* icon;
        const char* name;
        bool takesLineBreaks;
    };
    const Box boxes[] = {
        {"图形按钮2", "编辑框3", false}, {"图形按钮5", "编辑框5", false},
        {"图形按钮7", "编辑框2", true},  {"图形按钮2", "编辑框4", true},
        {"图形按钮5", "编辑框6", true},
    };
    MainWindow& window = OpenOffline();
    window.activateWindow();
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        Click(&window, box.icon);
        auto* edit = Control<QPlainTextEdit>(&window, box.name);
        edit->setPlainText(QStringLiteral("http://a/b"));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClicks(edit, QStringLiteral("c"));
        EXPECT_EQ(edit->toPlainText(), box.takesLineBreaks ? QStringLiteral("http://a/b\n\nc")
                                                           : QStringLiteral("http://a/bc"));
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

}  // namespace
