#pragma once
// Where a download is saved: the name the server suggests or the address ends with, made safe
// for the disk, kept inside the download folder and never replacing anything already there.

#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>

// At most this many bytes of UTF-8, what Linux file systems allow for one name.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// A plain file name for the download: the suggested name, else the address's last path
// segment, else "download". NUL bytes are dropped and other control characters (C0, DEL, C1)
// become '_'; any folder part is dropped, then leading dots and blanks, so the file stays in its
// folder and is never hidden; the result fits kMaxFileNameBytes, keeping its extension.
QString DownloadFileName(const QString& suggested, const QUrl& url);

// A name reserved in a folder: an empty file created there exclusively, so that nothing else
// can take the name while the download runs.
struct ReservedFile {
    QString path;   // empty when nothing could be reserved
    QString error;  // why, when path is empty
    quint64 device = 0;
    quint64 inode = 0;
};

// Reserves name, or else the first free of "base (1).ext", "base (2).ext", ... (each cut to fit
// kMaxFileNameBytes). A name is free only when no directory entry of that name exists, a
// dangling link included, and none with the engine's partial-file suffix either.
ReservedFile ReserveFileName(const QDir& dir, const QString& name);

// Removes the reserved file if it is still the empty file ReserveFileName created.
void ReleaseReservation(const ReservedFile& file);

// Makes the download folder (and its parents). False with a short reason when it cannot.
bool MakeDownloadFolder(const QString& path, QString* error);
