#include "app/browser/DownloadFileName.h"

#include <QFileInfo>

namespace {

QString PlainName(const QString& name) {
    // Chromium already cleans the names it suggests; this only guards against a name that
    // would leave the folder or be hidden.
    QString plain = QFileInfo(QString(name).replace('\\', '/')).fileName().trimmed();
    while (plain.startsWith('.')) plain.remove(0, 1);
    plain.remove(QChar('\0'));
    return plain;
}

}  // namespace

QString DownloadFileName(const QString& suggested, const QUrl& url) {
    QString name = PlainName(suggested);
    if (name.isEmpty()) name = PlainName(url.fileName(QUrl::FullyDecoded));
    return name.isEmpty() ? QStringLiteral("download") : name;
}

QString UniqueFileName(const QDir& dir, const QString& name, const QSet<QString>& taken) {
    const auto isFree = [&](const QString& candidate) {
        const QString path = dir.filePath(candidate);
        return !QFileInfo::exists(path) && !taken.contains(path);
    };
    if (isFree(name)) return name;

    const int dot = name.lastIndexOf('.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = base + " (" + QString::number(n) + ")" + suffix;
        if (isFree(candidate)) return candidate;
    }
}
