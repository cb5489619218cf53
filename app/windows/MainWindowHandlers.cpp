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
#include "resolvers/SimplePageResolver.h"

namespace {

template <typename Handler>
void OnClick(QWidget* window, const char* name, QObject* context, Handler handler) {
    QObject::connect(FindControlAs<QAbstractButton>(window, name), &QAbstractButton::clicked,
                     context, handler);
}

}  // namespace

void MainWindow::BindHandlers() {
    OnClick(this, "图形按钮6", this, [this] { ShowHomePage(); });
    OnClick(this, "图形按钮7", this, [this] { ShowChangbaPage(); });
    OnClick(this, "图形按钮2", this, [this] { ShowMeipaiPage(); });
    OnClick(this, "图形按钮5", this, [this] { ShowKuaishouPage(); });
    OnClick(this, "图形按钮1", this, [this] { CloseMainWindow(); });
    OnClick(this, "按钮4", this, [this] { OpenAboutWindow(); });
    OnClick(this, "按钮9", this, [this] { OpenServiceWindow(); });

    OnClick(this, "按钮1", this, [this] { Changba_OnGet(m_controls, m_table, m_changba); });
    connect(FindControlAs<QComboBox>(this, "组合框1"), &QComboBox::activated, this,
            [this] { ResolvePlayAddress(m_controls, m_table); });
    OnClick(this, "单选框1", this, [this] { Server1_OnClick(m_controls, m_table); });
    OnClick(this, "单选框2", this, [this] { Server2_OnClick(m_controls, m_table); });
    OnClick(this, "按钮2", this, [this] { Changba_OnCopy(); });
    OnClick(this, "按钮3", this, [this] { Changba_OnDownload(); });

    OnClick(this, "按钮5", this, [this] { FetchMeipai(m_controls); });
    OnClick(this, "按钮6", this, [this] { Meipai_OnDownload(); });
    OnClick(this, "按钮7", this, [this] { FetchKuaishou(m_controls); });
    OnClick(this, "按钮8", this, [this] { Kuaishou_OnDownload(); });
}

void MainWindow::ShowNotice() {
    const QPointer<MainWindow> self(this);
    const Text address = FromQString(m_settings.makerServer) + "/qelvo/zhuangtai.txt";
    const Text notice = FetchUrlText(address, ProcessPendingEvents);
    // Other handlers ran between the reads: the window may be closed, or gone, by now.
    if (!self) return;
    if (!m_closed) m_controls.SetCaption("透明标签7", notice);
    emit createdHandlerFinished();
}

void MainWindow::ShowPage(int page) {
    FindControlAs<QStackedWidget>(this, "选择夹1")->setCurrentIndex(page);
}

void MainWindow::ShowHomePage() { ShowPage(0); }
void MainWindow::ShowChangbaPage() { ShowPage(1); }
void MainWindow::ShowMeipaiPage() { ShowPage(2); }
void MainWindow::ShowKuaishouPage() { ShowPage(3); }

void MainWindow::Changba_OnDownload() { DownloadFromBox("编辑框2"); }
void MainWindow::Meipai_OnDownload() { DownloadFromBox("编辑框4"); }
void MainWindow::Kuaishou_OnDownload() { DownloadFromBox("编辑框6"); }

void MainWindow::CloseMainWindow() { CloseWindow(this); }

void MainWindow::OpenAboutWindow() {
    OpenWindow([this] { return std::make_unique<AboutWindow>(this); });
}

void MainWindow::OpenServiceWindow() {
    OpenWindow([this] { return std::make_unique<ServiceWindow>(m_settings, this); });
}

void MainWindow::Changba_OnCopy() { SetClipboardText(m_controls.Content("编辑框2")); }

void MainWindow::DownloadFromBox(const char* resultBox) {
    if (auto* browser = FindControlAs<BrowserControl>(this, "超文本浏览框1")) {
        browser->SetAddress(m_controls.Content(resultBox));
    }
}
