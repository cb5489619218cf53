#include "app/windows/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include "app/browser/BrowserControl.h"
#include "app/layout/LayoutBuilder.h"
#include "app/layout/Pictures.h"
#include "app/layout/WindowLayouts.h"
#include "app/toolkit/HandlerTable.h"
#include "app/toolkit/HeldInput.h"
#include "app/toolkit/QtText.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/HyperlinkBox.h"
#include "app/widgets/PictureButton.h"
#include "app/widgets/WindowDragger.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/ServiceWindow.h"
#include "app/windows/WindowControls.h"
#include "net/FetchUrlText.h"
#include "net/NetSettings.h"
#include "resolvers/ControlNames.h"
#include "resolvers/SimplePageResolver.h"

namespace {
// The header band, by which the frameless window is moved.
constexpr QRect kHeaderBand{0, 0, 434, 61};
// The pages of main_window::kPages, in its table order.
enum Page { kHomePage, kChangbaPage, kMeipaiPage, kKuaishouPage };
}  // namespace

MainWindow::MainWindow(const Settings& settings, PlayUrlTable& table)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_settings(settings),
      m_table(table),
      m_changba{FromQString(settings.playInfoService), FromQString(settings.siteValue),
                FromQString(settings.clientId)} {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Qelvo视频助手"));
    const QIcon icon(QString::fromUtf8(pictures::kMeipai));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(46, 46, 46));
    setPalette(palette);
    setFixedSize(kMainWindowSize);
    move(kStoredWindowPosition);

    const ControlIndex controls = BuildControls(this, MainWindowLayout());
    m_ui = FindMainWindowControls(this);
    m_controls.emplace(controls);
    m_ui.shareBox->setText(settings.changbaSample);
    m_ui.shareBox->setCursorPosition(0);
    m_ui.meipaiInputBox->setPlainText(settings.meipaiSample);
    m_ui.kuaishouInputBox->setPlainText(settings.kuaishouSample);
    m_ui.makerLink->SetTarget(QUrl(settings.makerServer));
    new WindowDragger(this, kHeaderBand);
    BindHandlers();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // Read and scaled once, at the first paint: start-up decodes no picture before the window
    // is on the screen.
    if (m_background.size() != size()) {
        m_background = QPixmap::fromImage(
            QImage(QString::fromUtf8(pictures::kBackground))
                .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    if (m_createdRun) return;
    m_createdRun = true;
    // From the loop once the window has been painted, so that it is on the screen while the
    // notice reads, and start-up loads nothing of the network layer.
    QTimer::singleShot(0, this, &MainWindow::OnCreated);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted() || m_closed) return;
    m_closed = true;
    // A request under way (the notice, a fetch) must not keep the closing program waiting.
    CancelAllTransfers();
    emit closed();
}

void MainWindow::OnCreated() {
    ApplyVisualStyle(3);
    ShowNotice();
}

// The event handlers and their bindings: the table in BindHandlers is where a control's handler
// is found. Handlers are bound only to signals of the user's own actions (clicked, activated), so
// a property written by the program runs none. A row whose handler only forwards runs its target
// at once and names the handler it stands for.

void MainWindow::BindHandlers() {
    using enum UserSignal;
    // clang-format off
    const Binding table[] = {
        {m_ui.homeIcon,       Clicked, [this] { ShowPage(kHomePage); }},      // ShowHomePage
        {m_ui.changbaIcon,    Clicked, [this] { ShowPage(kChangbaPage); }},   // ShowChangbaPage
        {m_ui.meipaiIcon,     Clicked, [this] { ShowPage(kMeipaiPage); }},    // ShowMeipaiPage
        {m_ui.kuaishouIcon,   Clicked, [this] { ShowPage(kKuaishouPage); }},  // ShowKuaishouPage
        {m_ui.closeIcon,      Clicked, [this] { CloseWindow(this); }},        // CloseMainWindow
        {m_ui.aboutButton,    Clicked, [this] { OpenAboutWindow(); }},
        {m_ui.serviceButton,  Clicked, [this] { OpenServiceWindow(); }},

        {m_ui.changbaGetButton, Clicked,   [this] { Changba_OnGet(Controls(), m_table, m_changba); }},
        {m_ui.qualityList,      Activated, [this] { ResolvePlayAddress(Controls(), m_table); }},
        {m_ui.server1,          Clicked,   [this] { ResolvePlayAddress(Controls(), m_table); }},  // Server1_OnClick
        {m_ui.server2,          Clicked,   [this] { ResolvePlayAddress(Controls(), m_table); }},  // Server2_OnClick
        {m_ui.copyButton,       Clicked,   [this] { Changba_OnCopy(); }},
        {m_ui.changbaDownloadButton, Clicked, [this] { DownloadFromBox(m_ui.changbaResultBox); }},  // Changba_OnDownload

        {m_ui.meipaiGetButton,        Clicked, [this] { FetchMeipai(Controls()); }},
        {m_ui.meipaiDownloadButton,   Clicked, [this] { DownloadFromBox(m_ui.meipaiResultBox); }},    // Meipai_OnDownload
        {m_ui.kuaishouGetButton,      Clicked, [this] { FetchKuaishou(Controls()); }},
        {m_ui.kuaishouDownloadButton, Clicked, [this] { DownloadFromBox(m_ui.kuaishouResultBox); }},  // Kuaishou_OnDownload
    };
    // clang-format on
    ConnectTable(this, table);
}

void MainWindow::ShowNotice() {
    const QPointer<MainWindow> self(this);
    const Text address = FromQString(m_settings.makerServer) + "/qelvo/zhuangtai.txt";
    const Text notice = FetchUrlText(address, ProcessPendingEvents);
    // Other handlers ran between the reads: the window may be closed, or gone, by now.
    if (!self) return;
    if (!m_closed) m_controls->SetCaption(main_window::kNoticeLabel, notice);
    emit createdHandlerFinished();
}

void MainWindow::ShowPage(int page) { m_ui.pages->setCurrentIndex(page); }

void MainWindow::OpenAboutWindow() {
    OpenWindow([this] { return std::make_unique<AboutWindow>(this); });
}

void MainWindow::OpenServiceWindow() {
    OpenWindow([this] { return std::make_unique<ServiceWindow>(m_settings, this); });
}

void MainWindow::Changba_OnCopy() { SetClipboardText(m_ui.changbaResultBox->toPlainText()); }

void MainWindow::DownloadFromBox(const QPlainTextEdit* resultBox) {
    m_ui.downloadBrowser->SetAddress(resultBox->toPlainText());
}
