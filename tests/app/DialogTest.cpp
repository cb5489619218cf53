// 关于 and 客服 open their windows afresh as modal dialogs, checked from inside the modal loop.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "AppTestSupport.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/ServiceWindow.h"
#include "resolvers/ControlNames.h"

namespace {

using apptest::Click;
using apptest::Control;
using apptest::RectInWindow;

// Runs check on the dialog that opener's click opens, from inside its modal loop, then makes
// sure the dialog has closed again. check closes it (or leaves it open: then it is closed here).
void WithDialog(QWidget* window, const char* opener, const std::function<void(QWidget*)>& check) {
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ran = true;
        ASSERT_NE(dialog, nullptr);
        check(dialog);
        if (dialog->isVisible()) dialog->close();
    });
    Click(window, opener);  // returns once the dialog has closed
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class DialogTest : public apptest::MainWindowTest {};

TEST_F(DialogTest, AboutOpensFromEveryPageAndOkClosesIt) {
    MainWindow& window = OpenOffline();
    for (const char* icon :
         {main_window::kHomeIcon, main_window::kChangbaIcon, main_window::kMeipaiIcon,
          main_window::kKuaishouIcon, main_window::kHomeIcon}) {
        SCOPED_TRACE(icon);
        Click(&window, icon);
        bool closedByOk = false;
        WithDialog(&window, main_window::kAboutButton, [&](QWidget* dialog) {
            EXPECT_TRUE(dialog->inherits("AboutWindow"));
            EXPECT_EQ(dialog->size(), QSize(290, 404));
            // Centred over the main window.
            EXPECT_EQ(dialog->geometry().center(), window.geometry().center());
            EXPECT_EQ(RectInWindow(Control<QWidget>(dialog, about_window::kOkButton)),
                      QRect(196, 367, 88, 32));
            EXPECT_EQ(Control<QLabel>(dialog, about_window::kVersionLabel)->text(),
                      QStringLiteral("主程序版本：Ysmer版（1.0.1）"));
            Click(dialog, about_window::kOkButton);
            closedByOk = !dialog->isVisible();
        });
        EXPECT_TRUE(closedByOk);
    }
}

TEST_F(DialogTest, EscapeClosesAbout) {
    MainWindow& window = OpenOffline();
    bool closed = false;
    WithDialog(&window, main_window::kAboutButton, [&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        closed = !dialog->isVisible();
    });
    EXPECT_TRUE(closed);
}

TEST_F(DialogTest, MainWindowTakesNoInputWhileADialogIsOpen) {
    MainWindow& window = OpenOffline();
    int pageDuringDialog = -1;
    int modalsAfterSecondAbout = -1;
    WithDialog(&window, main_window::kAboutButton, [&](QWidget* dialog) {
        Click(&window, main_window::kChangbaIcon);
        Click(&window, main_window::kAboutButton);  // would open a second About inside this one
        Click(&window, main_window::kCloseIcon);
        pageDuringDialog = apptest::CurrentPage(&window);
        modalsAfterSecondAbout = QApplication::activeModalWidget() == dialog ? 1 : 2;
        Click(dialog, about_window::kOkButton);
    });
    EXPECT_EQ(pageDuringDialog, 0);
    EXPECT_EQ(modalsAfterSecondAbout, 1);
    EXPECT_TRUE(window.isVisible());
    Click(&window, main_window::kChangbaIcon);
    EXPECT_EQ(apptest::CurrentPage(&window), 1);
}

TEST_F(DialogTest, ServiceWindowShowsTheContactAndIgnoresEscape) {
    Settings settings = apptest::SettingsWithServer(apptest::UnreachableServer());
    settings.contact = QStringLiteral("800100200");
    MainWindow& window = Open(settings);
    bool stayedOnEscape = false;
    WithDialog(&window, main_window::kServiceButton, [&](QWidget* dialog) {
        EXPECT_TRUE(dialog->inherits("ServiceWindow"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("客服窗口"));
        EXPECT_EQ(Control<QLabel>(dialog, service_window::kContactLabel)->text(),
                  QStringLiteral("客服QQ：800100200"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        stayedOnEscape = dialog->isVisible();
        dialog->close();  // as its title bar's close button does
    });
    EXPECT_TRUE(stayedOnEscape);
}

}  // namespace
