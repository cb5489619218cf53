#pragma once
// Where a download is saved: the name the server suggests or the address ends with, kept
// inside the download folder and never replacing a file that is already there.

#include <QDir>
#include <QSet>
#include <QString>
#include <QUrl>

// A plain file name for the download: the suggested name, else the address's last path
// segment, else "download". Any folder part is dropped, so the file stays in its folder.
QString DownloadFileName(const QString& suggested, const QUrl& url);

// name, or the first of "base (1).ext", "base (2).ext", ... that neither exists in dir nor is
// one of taken (paths of downloads still being written).
QString UniqueFileName(const QDir& dir, const QString& name, const QSet<QString>& taken);
