/*
 * Chooses the name a download is saved under and holds that name on disk while the download runs.
 * DownloadFileName reduces the suggestion or the address to one bare name; ReserveFileName then
 * tries it and its numbered forms, creating an empty file through ReservePath and keeping the
 * descriptor open in the result. ReleaseReservation later uses that descriptor to tell whether the
 * file at the path is still the one created here. The folder must exist before a reservation can
 * succeed, which MakeDownloadFolder sees to.
 */
#include "app/browser/DownloadFileName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// A longer "extension" is just part of a long name, and may be cut like the rest.
constexpr qsizetype kMaxSuffixBytes = 32;
// Bounds the search for a numbered name in a folder full of them.
constexpr int kMaxNumber = 9999;

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Replaces characters first, then cuts at the last slash, then strips the start, so backslash
// paths are cut like slash paths. "..\..\.bashrc" becomes "../../.bashrc", then ".bashrc", then
// "bashrc". A name made only of dots, or one ending in a slash, comes out empty, and the caller
// moves on to its next choice.
QString PlainName(const QString& name) {
    QString plain;
    plain.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() == 0) continue;  // dropped first, so "\0.x" cannot hide behind it
        if (IsControl(c.unicode()))
            plain.append(QLatin1Char('_'));
        else
            plain.append(c == QLatin1Char('\\') ? QLatin1Char('/') : c);
    }
    plain = plain.mid(plain.lastIndexOf(QLatin1Char('/')) + 1);
    qsizetype start = 0;
    while (start < plain.size() && (plain[start] == QLatin1Char('.') || plain[start].isSpace()))
        ++start;
    return plain.mid(start).trimmed();
}

qsizetype Utf8Bytes(const QString& text) { return text.toUtf8().size(); }

// The longest start of text, in whole characters, that takes at most room bytes of UTF-8.
QString CutToBytes(const QString& text, qsizetype room) {
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character of 4 bytes in UTF-8; it is taken or left whole, so a
        // cut cannot split it.
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char16_t unit = text[i].unicode();
        const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        // With room 5, a text of two 3-byte characters stops after the first, because the second
        // would bring the total to 6.
        if (bytes + width > room) break;
        bytes += width;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

struct NameParts {
    QString base;
    QString suffix;  // ".ext", or empty

    explicit NameParts(const QString& name) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // A dot in first place does not start an extension. Only the last dot counts: "a.tar.gz"
        // splits into "a.tar" and ".gz", so its first numbered form is "a.tar (1).gz".
        const bool extension = dot > 0 && Utf8Bytes(name.mid(dot)) <= kMaxSuffixBytes;
        base = extension ? name.left(dot) : name;
        suffix = extension ? name.mid(dot) : QString();
    }

    // number 0: the name itself; n: "base (n).ext"; either way cut to fit.
    QString Numbered(int number) const {
        const QString tail =
            (number > 0 ? QStringLiteral(" (%1)").arg(number) : QString()) + suffix;
        // Only the base is shortened, so the number always survives and two numbers cannot give
        // the same name. The limit is 246 bytes, 255 less the 9 of ".download"; a tail of "
        // (1).mp4" takes 8 and leaves 238 for the base.
        return CutToBytes(base, kMaxFileNameBytes - Utf8Bytes(tail)) + tail;
    }
};

bool EntryExists(const QByteArray& path) {
    struct stat info {};
    // A failure other than ENOENT counts as an existing entry, so a name that cannot be checked is
    // passed over.
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

QString ErrorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("没有权限");
        case EROFS:
            return QStringLiteral("只读文件系统");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        // MakeDownloadFolder produces this code itself when something other than a folder stands
        // at the path.
        case ENOTDIR:
        case EEXIST:
            return QStringLiteral("已有同名文件");
        case ENAMETOOLONG:
            return QStringLiteral("路径过长");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

OpenFile::~OpenFile() {
    if (m_fd >= 0) ::close(m_fd);
}

QString DownloadFileName(const QString& suggested, const QUrl& url) {
    QString name = PlainName(suggested);
    if (name.isEmpty()) name = PlainName(url.fileName(QUrl::FullyDecoded));
    return name.isEmpty() ? QStringLiteral("download") : NameParts(name).Numbered(0);
}

ReservedFile ReservePath(const QString& path) {
    ReservedFile reserved;
    // O_EXCL fails on any existing entry, a dangling link included, and never follows one.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Copied at once, because later calls may change errno.
        const int error = errno;
        // Tells ReserveFileName whether another number is worth trying.
        reserved.taken = error == EEXIST;
        reserved.error = QStringLiteral("无法创建文件 %1（%2）").arg(path, ErrorText(error));
        return reserved;
    }
    reserved.path = path;
    reserved.file = std::make_shared<const OpenFile>(fd);
    return reserved;
}

ReservedFile ReserveFileName(const QDir& dir, const QString& name) {
    const NameParts parts(name);
    for (int number = 0; number <= kMaxNumber; ++number) {
        const QString path = dir.filePath(parts.Numbered(number));
        // Tested before the reservation, so that no empty file is created for a name that would
        // then have to be given up.
        if (EntryExists(QFile::encodeName(path) + kPartialSuffix)) continue;
        ReservedFile reserved = ReservePath(path);
        // Returns a success and also a failure such as a full or read-only disk, which another
        // number would not cure.
        if (!reserved.taken) return reserved;
    }
    ReservedFile none;
    none.error = QStringLiteral("文件夹 %1 中没有可用的文件名").arg(dir.path());
    return none;
}

void ReleaseReservation(const ReservedFile& file) {
    if (file.path.isEmpty() || file.file == nullptr) return;
    const QByteArray encoded = QFile::encodeName(file.path);
    struct stat ours {};
    struct stat there {};
    // Device and inode together identify a file. Once the engine has renamed its finished partial
    // file onto the path, the inode there differs from the reserved one, so the download is not
    // deleted.
    if (::fstat(file.file->Fd(), &ours) != 0 || ::lstat(encoded.constData(), &there) != 0) return;
    // Only our own file, still empty: whatever else stands there now is left alone.
    if (ours.st_size == 0 && there.st_dev == ours.st_dev && there.st_ino == ours.st_ino)
        ::unlink(encoded.constData());
}

bool MakeDownloadFolder(const QString& path, QString* error) {
    std::error_code code;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(folder, code);
    // An existing folder is no error for create_directories; this confirms that what stands at the
    // path is a folder.
    if (!code && !std::filesystem::is_directory(folder, code))
        code = std::make_error_code(std::errc::not_a_directory);
    if (!code) return true;
    if (error != nullptr)
        *error = QStringLiteral("无法创建下载文件夹 %1（%2）").arg(path, ErrorText(code.value()));
    return false;
}
