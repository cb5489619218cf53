// The header icons switch pages and keep every page as it was; the header band moves the
// frameless window; the close button ends the loop.

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "AppTestSupport.h"
#include "app/layout/Pictures.h"
#include "app/widgets/PictureButton.h"
#include "resolvers/ControlNames.h"

namespace {

using apptest::Click;
using apptest::Control;
using apptest::CurrentPage;

// These tests drive one offline window with simulated clicks, keys and mouse moves, then read the
// state of its widgets. A table ties each header icon to the index of its page, and the page
// switching tests loop over it. Hover and drag tests compare pictures and window positions before
// and after the pointer moves. The last test runs an event loop of its own, to see that closing
// the window really ends it.
struct Icon {
    const char* name;
    int page;
};
// The page numbers are the ones CurrentPage reports, from 0 for Home to 3 for Kuaishou.
const Icon kIcons[] = {{main_window::kHomeIcon, 0},
                       {main_window::kChangbaIcon, 1},
                       {main_window::kMeipaiIcon, 2},
                       {main_window::kKuaishouIcon, 3}};

class PageSwitchTest : public apptest::MainWindowTest {};

TEST_F(PageSwitchTest, EachIconShowsItsPageAndAgainChangesNothing) {
    MainWindow& window = OpenOffline();
    // From every page to every page, the current one included.
    for (const Icon& from : kIcons) {
        // Four icons give 16 pairs, and the target is clicked twice in each, so staying on a page
        // is tested as well as reaching it.
        for (const Icon& to : kIcons) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            Click(&window, from.name);
            // If the starting page is wrong, the rest of the pair would prove nothing, so the test
            // stops.
            ASSERT_EQ(CurrentPage(&window), from.page);
            Click(&window, to.name);
            EXPECT_EQ(CurrentPage(&window), to.page);
            Click(&window, to.name);
            EXPECT_EQ(CurrentPage(&window), to.page);
        }
    }
}

TEST_F(PageSwitchTest, PagesKeepTheirContentsWhileHidden) {
    MainWindow& window = OpenOffline();
    Click(&window, main_window::kChangbaIcon);
    // The list is filled through the program's own control layer, which raises none of the bound
    // events, so no handler changes the page in between.
    QtPageControls& controls = window.Controls();
    controls.ComboAddItem(main_window::kQualityList, "HD");
    controls.ComboAddItem(main_window::kQualityList, "SD");
    // A combo box selects its first item by itself, so index 1 is chosen: a reset to the default
    // would show.
    controls.SetCurrentItem(main_window::kQualityList, 1);
    controls.SetVisible(main_window::kServer2, false);
    auto* input = Control<QLineEdit>(&window, main_window::kShareBox);
    // keyClicks inserts at the cursor, so the box is emptied first to make the expected text
    // exact.
    input->clear();
    QTest::keyClicks(input, QStringLiteral("typed address"));
    Control<QPlainTextEdit>(&window, main_window::kChangbaResultBox)
        ->setPlainText(QStringLiteral("result\nline 2"));
    Click(&window, main_window::kMeipaiIcon);
    Control<QPlainTextEdit>(&window, main_window::kMeipaiResultBox)
        ->setPlainText(QStringLiteral("meipai result"));

    for (const char* away :
         {main_window::kHomeIcon, main_window::kKuaishouIcon, main_window::kMeipaiIcon})
        Click(&window, away);
    // The Changba page has been hidden through several switches by now, and its widgets must still
    // hold what was put there.
    Click(&window, main_window::kChangbaIcon);

    EXPECT_EQ(input->text(), QStringLiteral("typed address"));
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kChangbaResultBox)->toPlainText(),
              QStringLiteral("result\nline 2"));
    EXPECT_EQ(Control<QPlainTextEdit>(&window, main_window::kMeipaiResultBox)->toPlainText(),
              QStringLiteral("meipai result"));
    auto* combo = Control<QComboBox>(&window, main_window::kQualityList);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(Control<QRadioButton>(&window, main_window::kServer1)->isChecked());
    // isHidden() reports that this very widget was hidden, whereas isVisible() would also be false
    // merely because its page is not showing.
    EXPECT_TRUE(Control<QRadioButton>(&window, main_window::kServer2)->isHidden());
}

TEST_F(PageSwitchTest, AboutButtonShowsOnEveryPage) {
    MainWindow& window = OpenOffline();
    QWidget* about = Control<QWidget>(&window, main_window::kAboutButton);
    for (const Icon& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        Click(&window, icon.name);
        EXPECT_TRUE(about->isVisible());
        // Nothing of the page lies over it.
        EXPECT_EQ(window.childAt(about->geometry().center()), about);
    }
}

TEST_F(PageSwitchTest, OnlyTheHomeIconChangesItsLookOnHover) {
    MainWindow& window = OpenOffline();
    // The pictures are compared as QImage, whose equality looks at the pixels; QPixmap offers no
    // such comparison.
    const QImage home = QPixmap(QString::fromUtf8(pictures::kHome)).toImage();
    const QImage grid = QPixmap(QString::fromUtf8(pictures::kGrid)).toImage();
    auto picture = [&](const char* name) {
        return Control<PictureButton>(&window, name)->CurrentPicture().toImage();
    };
    // The looks at rest are taken before the pointer moves, to be compared with the looks under
    // it.
    const QImage before[] = {picture(main_window::kChangbaIcon), picture(main_window::kMeipaiIcon),
                             picture(main_window::kKuaishouIcon)};
    EXPECT_EQ(picture(main_window::kHomeIcon), home);

    QTest::mouseMove(Control<QWidget>(&window, main_window::kHomeIcon));
    // The hover event comes through the event queue, so the change of picture is waited for.
    EXPECT_TRUE(apptest::WaitFor([&] { return picture(main_window::kHomeIcon) == grid; }));
    const char* others[] = {main_window::kChangbaIcon, main_window::kMeipaiIcon,
                            main_window::kKuaishouIcon};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseMove(Control<QWidget>(&window, others[i]));
        // A change that must not happen cannot be waited for, so pending events get 30 ms to do
        // their work.
        apptest::Spin(30);
        EXPECT_EQ(picture(others[i]), before[i]) << others[i];
        // The first round also proves that leaving the Home icon puts its resting picture back.
        EXPECT_EQ(picture(main_window::kHomeIcon), home);
    }
}

TEST_F(PageSwitchTest, DraggingTheHeaderBandMovesTheWindowAndTheContentDoesNot) {
    MainWindow& window = OpenOffline();
    // The mouse events go to the native window handle, so Qt itself finds the widget under each
    // point, as with a real mouse.
    QWindow* handle = window.windowHandle();
    const QPoint start = window.pos();
    // A point of the header band between the icons, then one on the white page below it.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // The pointer moves from (30, 30) to (130, 80), so the window has to move by (100, 50).
    QTest::mouseMove(handle, QPoint(130, 80));
    // The window has followed the pointer, which now stands over the grabbed point again.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(window.pos(), start + QPoint(100, 50));

    const QPoint moved = window.pos();
    // The same movement starting at y = 200 must do nothing. As the window stays put, the release
    // point is the same as the last move point.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(30, 200));
    QTest::mouseMove(handle, QPoint(130, 250));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(130, 250));
    EXPECT_EQ(window.pos(), moved);
}

TEST_F(PageSwitchTest, CloseButtonClosesTheWindowAndEndsTheLoop) {
    MainWindow& window = OpenOffline();
    QSignalSpy closed(&window, &MainWindow::closed);
    QEventLoop loop;
    // Queued, so that quit() is carried out by the running loop after the close handling has
    // returned.
    QObject::connect(&window, &MainWindow::closed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // A timer of 0 ms fires once the loop runs, so the click happens inside exec() and not before
    // it.
    QTimer::singleShot(0, &window, [&] { Click(&window, main_window::kCloseIcon); });
    // If the signal never comes, the loop ends with 1 after five seconds and the check on exec()
    // fails.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
