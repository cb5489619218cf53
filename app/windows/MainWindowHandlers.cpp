// MainWindow's event handlers and their bindings. Handlers are bound only to signals of the
// user's own actions (clicked, activated), so a property written by the program runs none.

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>

#include "app/toolkit/QtText.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/BrowserControl.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "app/windows/ServiceWindow.h"
#include "net/FetchUrlText.h"
#include "resolvers/ControlNames.h"
#include "resolvers/SimplePageResolver.h"

namespace {

template <typename Handler>
void OnClick(QWidget* window, const char* name, QObject* context, Handler handler) {
    QObject::connect(FindControlAs<QAbstractButton>(window, name), &QAbstractButton::clicked,
                     context, handler);
}

}  // namespace

void MainWindow::BindHandlers() {
    OnClick(this, main_window::kHomeIcon, this, [this] { ShowHomePage(); });
    OnClick(this, main_window::kChangbaIcon, this, [this] { ShowChangbaPage(); });
    OnClick(this, main_window::kMeipaiIcon, this, [this] { ShowMeipaiPage(); });
    OnClick(this, main_window::kKuaishouIcon, this, [this] { ShowKuaishouPage(); });
    OnClick(this, main_window::kCloseIcon, this, [this] { CloseMainWindow(); });
    OnClick(this, main_window::kAboutButton, this, [this] { OpenAboutWindow(); });
    OnClick(this, main_window::kServiceButton, this, [this] { OpenServiceWindow(); });

    OnClick(this, main_window::kChangbaGetButton, this,
            [this] { Changba_OnGet(m_controls, m_table, m_changba); });
    connect(FindControlAs<QComboBox>(this, main_window::kQualityList), &QComboBox::activated, this,
            [this] { ResolvePlayAddress(m_controls, m_table); });
    OnClick(this, main_window::kServer1, this, [this] { Server1_OnClick(m_controls, m_table); });
    OnClick(this, main_window::kServer2, this, [this] { Server2_OnClick(m_controls, m_table); });
    OnClick(this, main_window::kCopyButton, this, [this] { Changba_OnCopy(); });
    OnClick(this, main_window::kChangbaDownloadButton, this, [this] { Changba_OnDownload(); });

    OnClick(this, main_window::kMeipaiGetButton, this, [this] { FetchMeipai(m_controls); });
    OnClick(this, main_window::kMeipaiDownloadButton, this, [this] { Meipai_OnDownload(); });
    OnClick(this, main_window::kKuaishouGetButton, this, [this] { FetchKuaishou(m_controls); });
    OnClick(this, main_window::kKuaishouDownloadButton, this, [this] { Kuaishou_OnDownload(); });
}

void MainWindow::ShowNotice() {
    const QPointer<MainWindow> self(this);
    const Text address = FromQString(m_settings.makerServer) + "/qelvo/zhuangtai.txt";
    const Text notice = FetchUrlText(address, ProcessPendingEvents);
    // Other handlers ran between the reads: the window may be closed, or gone, by now.
    if (!self) return;
    if (!m_closed) m_controls.SetCaption(main_window::kNoticeLabel, notice);
    emit createdHandlerFinished();
}

void MainWindow::ShowPage(int page) {
    FindControlAs<QStackedWidget>(this, main_window::kPages)->setCurrentIndex(page);
}

void MainWindow::ShowHomePage() { ShowPage(0); }
void MainWindow::ShowChangbaPage() { ShowPage(1); }
void MainWindow::ShowMeipaiPage() { ShowPage(2); }
void MainWindow::ShowKuaishouPage() { ShowPage(3); }

void MainWindow::Changba_OnDownload() { DownloadFromBox(main_window::kChangbaResultBox); }
void MainWindow::Meipai_OnDownload() { DownloadFromBox(main_window::kMeipaiResultBox); }
void MainWindow::Kuaishou_OnDownload() { DownloadFromBox(main_window::kKuaishouResultBox); }

void MainWindow::CloseMainWindow() { CloseWindow(this); }

void MainWindow::OpenAboutWindow() {
    OpenWindow([this] { return std::make_unique<AboutWindow>(this); });
}

void MainWindow::OpenServiceWindow() {
    OpenWindow([this] { return std::make_unique<ServiceWindow>(m_settings, this); });
}

void MainWindow::Changba_OnCopy() {
    SetClipboardText(m_controls.Content(main_window::kChangbaResultBox));
}

void MainWindow::DownloadFromBox(const char* resultBox) {
    if (auto* browser = FindControlAs<BrowserControl>(this, main_window::kDownloadBrowser)) {
        browser->SetAddress(m_controls.Content(resultBox));
    }
}
