#pragma once
// A small tool window listing the downloads of this session, one row each. It opens by itself
// when a download starts, beside its owner window and never over it; closing it only hides it,
// and downloads go on.

#include <QWidget>

class QVBoxLayout;
class QWebEngineDownloadRequest;
class DownloadRow;

class DownloadIndicator : public QWidget {
    Q_OBJECT
  public:
    // owner: the window the indicator belongs to (it is destroyed with it), or nullptr.
    explicit DownloadIndicator(QWidget* owner);

    // Adds a row for an accepted download and brings the window up.
    DownloadRow* Add(QWebEngineDownloadRequest* request);

  private:
    void Remove(DownloadRow* row);
    void PlaceBesideOwner();

    QVBoxLayout* m_rows = nullptr;
};
