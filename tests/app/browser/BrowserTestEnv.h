#pragma once
// Shared by the browser tests: a private home and download folder for each test process, and
// small helpers to wait for and look at what the browser did.

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

// Readable Qt texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class QWidget;

namespace browsertest {

// The download folder the tests run with: inside a temporary home, emptied by ResetDownloads().
QString DownloadDir();
void ResetDownloads();
// Every entry of the download folder, sorted, hidden ones and links included.
QStringList FolderEntries();

// Runs the event loop until done() holds, at most timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 60000);

// Known bytes of a stand-in video: NULs and every other byte value included.
std::string MediaBytes(std::size_t size);
std::string ReadFile(const QString& path);

// The download indicator window, or nullptr when none was ever created.
QWidget* Indicator();

// True when a file whose name contains part is mapped into this process.
bool IsMapped(const QString& part);

}  // namespace browsertest
