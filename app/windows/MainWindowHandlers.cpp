// MainWindow's event handlers and their bindings: the table in BindHandlers is where a control's
// handler is found. A row whose handler only forwards runs its target at once and names the
// handler it stands for.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "app/browser/BrowserControl.h"
#include "app/toolkit/HandlerTable.h"
#include "app/toolkit/HeldInput.h"
#include "app/toolkit/QtText.h"
#include "app/toolkit/WindowToolkit.h"
#include "app/widgets/PictureButton.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/MainWindow.h"
#include "app/windows/ServiceWindow.h"
#include "net/FetchUrlText.h"
#include "resolvers/ControlNames.h"
#include "resolvers/SimplePageResolver.h"

namespace {

// The pages of main_window::kPages, in its table order.
enum Page { kHomePage, kChangbaPage, kMeipaiPage, kKuaishouPage };

}  // namespace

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
