#include "app/browser/WebEngineBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "app/browser/DownloadFileName.h"
#include "app/browser/DownloadIndicator.h"
#include "app/browser/DownloadRow.h"

namespace {

QString DownloadFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(QObject* parent) : QObject(parent) {
    // Every view uses the default profile, so this also covers downloads started from a page.
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            &WebEngineBrowser::OnDownloadRequested);
}

QWidget* WebEngineBrowser::CreateView(QWidget* parent) {
    auto* view = new QWebEngineView(parent);
    auto* layout = parent->layout();
    if (layout == nullptr) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(view);
    return view;
}

void WebEngineBrowser::Navigate(QWidget* view, const QUrl& url) {
    if (auto* webView = qobject_cast<QWebEngineView*>(view)) webView->setUrl(url);
}

void WebEngineBrowser::Download(QWidget* view, const QUrl& url) {
    // Not a navigation: Chromium would play a video inline instead of saving it.
    if (auto* webView = qobject_cast<QWebEngineView*>(view)) webView->page()->download(url);
}

void WebEngineBrowser::OnDownloadRequested(QWebEngineDownloadRequest* request) {
    const quint32 id = request->id();
    auto known = m_downloads.find(id);
    if (known == m_downloads.end()) {
        QSet<QString> writing;
        for (const Running& running : std::as_const(m_downloads)) writing.insert(running.path);
        const QDir folder(DownloadFolder());
        const QString name = UniqueFileName(
            folder, DownloadFileName(request->suggestedFileName(), request->url()), writing);
        known = m_downloads.insert(id, Running{folder.filePath(name), nullptr, nullptr});
    }
    // Chromium resumes an interrupted download by itself, and each time the engine asks again
    // with a new request of the same id: it keeps its file and its row.
    Running& download = *known;
    download.request = request;
    const QFileInfo target(download.path);
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, id, request] {
        const auto running = m_downloads.constFind(id);
        if (request->isFinished() && running != m_downloads.cend() && running->request == request)
            m_downloads.remove(id);
    });
    request->accept();

    if (!download.row.isNull())
        download.row->Follow(request);
    else if (DownloadIndicator* indicator = Indicator(request))
        download.row = indicator->Add(request);
}

DownloadIndicator* WebEngineBrowser::Indicator(QWebEngineDownloadRequest* request) {
    if (m_indicator.isNull()) {
        // The indicator belongs to the window of the browser that asked, and goes with it.
        QWidget* view = request->page() ? QWebEngineView::forPage(request->page()) : nullptr;
        if (view == nullptr) return nullptr;
        m_indicator = new DownloadIndicator(view->window());
    }
    return m_indicator;
}

extern "C" BrowserEngine* qelvo_browser_engine() {
    // Lives with the application object; the loader asks only once.
    static WebEngineBrowser* const engine = new WebEngineBrowser(QCoreApplication::instance());
    return engine;
}
