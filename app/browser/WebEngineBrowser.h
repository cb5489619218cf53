#pragma once
// The browser engine over Qt WebEngine: views, navigation and downloads saved into the user's
// download folder, shown in a download indicator.
//
// Downloads come from one page without a view that the engine owns: only what that page asked
// for is saved, so a page shown in a view (the service page) can never save a file by itself.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/browser/BrowserEngine.h"
#include "app/browser/DownloadFileName.h"

class QWebEngineDownloadRequest;
class QWebEnginePage;
class DownloadIndicator;
class DownloadRow;

class WebEngineBrowser : public QObject, public BrowserEngine {
    Q_OBJECT
  public:
    explicit WebEngineBrowser(QObject* parent);

    QWidget* CreateView(QWidget* parent) override;
    void Navigate(QWidget* view, const QUrl& url) override;
    void Download(QWidget* owner, const QUrl& url) override;
    // Deletes the download page; the next download makes a new one.
    void ReleasePage();

  private:
    void OnDownloadRequested(QWebEngineDownloadRequest* request);
    // Picks and reserves the file of a new download; false (and a failed row) when it cannot.
    bool Start(QWebEngineDownloadRequest* request);
    void OnStateChanged(quint32 id, QWebEngineDownloadRequest* request);
    DownloadIndicator* Indicator();

    struct Running {
        ReservedFile file;  // file.file is null while the engine holds it interrupted
        QPointer<DownloadRow> row;
        QPointer<QWebEngineDownloadRequest> request;  // the engine's latest request for it
    };
    bool Reserve(Running& download, QWebEngineDownloadRequest* request);
    // Downloads still running, by the engine's id.
    QHash<quint32, Running> m_downloads;
    QPointer<QWebEnginePage> m_downloadPage;
    QPointer<QWidget> m_owner;  // the window of the latest download
    QPointer<DownloadIndicator> m_indicator;
};

// The library's export, looked up by name by the loader: the one engine of the process.
extern "C" BrowserEngine* qelvo_browser_engine();
