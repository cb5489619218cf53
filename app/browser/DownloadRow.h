#pragma once
// One download in the indicator: its file name, a progress bar and how it ended.

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;

class DownloadRow : public QWidget {
    Q_OBJECT
  public:
    DownloadRow(QWebEngineDownloadRequest* request, QWidget* parent);

    // Shows request from now on: the engine hands over a new request when it resumes a download.
    void Follow(QWebEngineDownloadRequest* request);
    // Ends the row as failed for reason (a short text), whatever its request does from now on.
    void ShowFailure(const QString& reason);

  signals:
    // The user removed the finished row.
    void Removed(DownloadRow* row);

  private:
    void UpdateProgress();
    void UpdateState();
    void OnButton();

    QPointer<QWebEngineDownloadRequest> m_request;
    QString m_path;
    bool m_finished = false;
    QLabel* m_name;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_button;
};
