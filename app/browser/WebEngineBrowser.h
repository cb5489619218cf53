#pragma once
// The browser engine over Qt WebEngine: views, navigation and downloads saved into the user's
// download folder, shown in a download indicator.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/browser/BrowserEngine.h"

class QWebEngineDownloadRequest;
class DownloadIndicator;
class DownloadRow;

class WebEngineBrowser : public QObject, public BrowserEngine {
    Q_OBJECT
  public:
    explicit WebEngineBrowser(QObject* parent);

    QWidget* CreateView(QWidget* parent) override;
    void Navigate(QWidget* view, const QUrl& url) override;
    void Download(QWidget* view, const QUrl& url) override;

  private:
    void OnDownloadRequested(QWebEngineDownloadRequest* request);
    DownloadIndicator* Indicator(QWebEngineDownloadRequest* request);

    struct Running {
        QString path;
        QPointer<DownloadRow> row;
        QPointer<QWebEngineDownloadRequest> request;  // the engine's latest request for it
    };
    // Downloads still running, by the engine's id. Their paths count as taken: a second
    // download of the same name started meanwhile must not pick the same file.
    QHash<quint32, Running> m_downloads;
    QPointer<DownloadIndicator> m_indicator;
};
