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

#include "app/browser/DownloadIndicator.h"
#include "app/browser/DownloadRow.h"

namespace {

QString DownloadFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(QObject* parent) : QObject(parent) {
    // Every page uses the default profile: this sees the downloads of the service page too.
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

void WebEngineBrowser::Download(QWidget* owner, const QUrl& url) {
    m_owner = owner;
    // A page without a view: a view inside the owner would turn its native window into a GL
    // one, which re-creates it (a visible flicker). Never navigated, so it only downloads.
    if (m_downloadPage.isNull())
        m_downloadPage = new QWebEnginePage(QWebEngineProfile::defaultProfile(), this);
    // Not a navigation: Chromium would play a video inline instead of saving it.
    m_downloadPage->download(url);
}

void WebEngineBrowser::OnDownloadRequested(QWebEngineDownloadRequest* request) {
    if (m_downloadPage.isNull() || request->page() != m_downloadPage) {
        request->cancel();  // a page saving files without a 下载 from the user
        return;
    }
    const quint32 id = request->id();
    auto known = m_downloads.find(id);
    if (known == m_downloads.end()) {
        if (!Start(request)) return;
        known = m_downloads.find(id);
    }
    // Chromium resumes an interrupted download by itself, and each time the engine asks again
    // with a new request of the same id: it keeps its file and its row.
    Running& download = *known;
    if (download.file.file == nullptr && !Reserve(download, request)) return;
    download.request = request;
    const QFileInfo target(download.file.path);
    // The engine writes "<name>.download" and at the end renames it over the reserved file.
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    const auto onChange = [this, id, request] { OnStateChanged(id, request); };
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, onChange);
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, onChange);
    request->accept();

    if (!download.row.isNull())
        download.row->Follow(request);
    else if (DownloadIndicator* indicator = Indicator())
        download.row = indicator->Add(request);
}

bool WebEngineBrowser::Reserve(Running& download, QWebEngineDownloadRequest* request) {
    // Released when the download was interrupted: the same name again, or the retry stops.
    ReservedFile file = ReservePath(download.file.path);
    if (file.file == nullptr) {
        if (!download.row.isNull()) download.row->ShowFailure(file.error);
        m_downloads.remove(request->id());
        request->cancel();
        return false;
    }
    download.file = file;
    return true;
}

bool WebEngineBrowser::Start(QWebEngineDownloadRequest* request) {
    const QString folder = DownloadFolder();
    QString error;
    ReservedFile file;
    if (MakeDownloadFolder(folder, &error)) {
        file = ReserveFileName(QDir(folder),
                               DownloadFileName(request->suggestedFileName(), request->url()));
        error = file.error;
    }
    if (file.path.isEmpty()) {
        if (DownloadIndicator* indicator = Indicator()) indicator->Add(request)->ShowFailure(error);
        request->cancel();
        return false;
    }
    m_downloads.insert(request->id(), Running{file, nullptr, nullptr});
    return true;
}

void WebEngineBrowser::OnStateChanged(quint32 id, QWebEngineDownloadRequest* request) {
    const auto running = m_downloads.find(id);
    if (running == m_downloads.end() || running->request != request) return;
    // A failed or cancelled download leaves no empty file behind. An interrupted one may still
    // be resumed by the engine; it then reserves its name anew.
    const auto state = request->state();
    if (state == QWebEngineDownloadRequest::DownloadInterrupted ||
        state == QWebEngineDownloadRequest::DownloadCancelled) {
        ReleaseReservation(running->file);
        running->file.file.reset();
    } else if (state == QWebEngineDownloadRequest::DownloadInProgress &&
               running->file.file == nullptr) {
        if (!Reserve(*running, request)) return;  // resumed in place, without a new request
    }
    if (request->isFinished()) m_downloads.erase(running);
}

DownloadIndicator* WebEngineBrowser::Indicator() {
    if (m_indicator.isNull()) {
        // The indicator belongs to the window that asked for the download, and goes with it.
        if (m_owner.isNull()) return nullptr;
        m_indicator = new DownloadIndicator(m_owner->window());
    }
    return m_indicator;
}

void WebEngineBrowser::ReleasePage() { delete m_downloadPage; }

namespace {

WebEngineBrowser* g_engine = nullptr;

// The default profile goes away in the application's clean-up, before the application's
// children; a page still alive then makes the engine complain.
void ReleaseBeforeTheProfile() {
    if (g_engine != nullptr) g_engine->ReleasePage();
}

}  // namespace

extern "C" BrowserEngine* qelvo_browser_engine() {
    // Lives with the application object; the loader asks only once.
    if (g_engine == nullptr) {
        g_engine = new WebEngineBrowser(QCoreApplication::instance());
        // Post routines run in reverse order: this one before the engine's own clean-up.
        qAddPostRoutine(ReleaseBeforeTheProfile);
    }
    return g_engine;
}
