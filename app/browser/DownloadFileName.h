#pragma once
// Where a download is saved: the name the server suggests or the address ends with, made safe
// for the disk, kept inside the download folder and never replacing anything already there.

#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>
#include <memory>

// Chromium in Qt WebEngine writes "<target>.download" and renames it to the target at the end.
inline constexpr char kPartialSuffix[] = ".download";
// Linux file systems allow 255 bytes of UTF-8 in one name, the partial file's suffix included:
// a longer name fails the download.
inline constexpr qsizetype kMaxFileNameBytes = 255 - (sizeof kPartialSuffix - 1);

// A plain file name for the download: the suggested name, else the address's last path
// segment, else "download". NUL bytes are dropped and other control characters (C0, DEL, C1)
// become '_'; any folder part is dropped, then leading dots and blanks, so the file stays in its
// folder and is never hidden; the result fits kMaxFileNameBytes, keeping its extension.
QString DownloadFileName(const QString& suggested, const QUrl& url);

// An open file descriptor, closed with its last owner.
class OpenFile {
  public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return m_fd; }

  private:
    int m_fd;
};

// A name reserved in a folder: an empty file created there exclusively, so that nothing else
// can take the name while the download runs.
struct ReservedFile {
    QString path;        // empty when nothing could be reserved
    QString error;       // why, when path is empty
    bool taken = false;  // path was not reserved because something stands there
    // Kept open, so that its inode cannot be reused by a file someone else makes there later.
    std::shared_ptr<const OpenFile> file;
};

// Reserves name, or else the first free of "base (1).ext", "base (2).ext", ... (each cut to fit
// kMaxFileNameBytes). A name is free only when no directory entry of that name exists, a
// dangling link included, and none with the engine's partial-file suffix either.
ReservedFile ReserveFileName(const QDir& dir, const QString& name);

// Reserves exactly path (when the engine resumes a download whose reservation was released).
ReservedFile ReservePath(const QString& path);

// Removes the reserved file if it is still the empty file ReserveFileName created.
void ReleaseReservation(const ReservedFile& file);

// Makes the download folder (and its parents). False with a short reason when it cannot.
bool MakeDownloadFolder(const QString& path, QString* error);
