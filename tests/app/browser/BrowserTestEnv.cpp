#include "BrowserTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace browsertest {

namespace {

// Points HOME and the XDG folders into dir, so WebEngine's profile and every download stay
// out of the real user's folders.
void IsolateHome(const QTemporaryDir& dir) {
    const QString root = dir.path();
    for (const char* sub : {"config", "data", "cache", "Downloads"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    QFile dirs(root + "/config/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly)) dirs.write("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
}

}  // namespace

QString DownloadDir() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

void ResetDownloads() {
    QDir dir(DownloadDir());
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
}

QStringList FolderEntries() {
    return QDir(DownloadDir())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

std::string MediaBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 256) % 256);
    return bytes;
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

QWidget* Indicator() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("downloadIndicator")) return widget;
    return nullptr;
}

bool IsMapped(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part.toUtf8());
}

}  // namespace browsertest

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer: Chromium inside Qt WebEngine frees some of its objects through a type
// of another size, and keeps allocations for the whole process (as do fontconfig and udev, which
// it calls; on xcb so do D-Bus and Mesa). None of that is ours, so it must not fail these tests;
// our own code stays checked.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n"
           "leak:libudev.so\n"
           // On xcb: the D-Bus connection of the platform theme, and Mesa's GLX set-up.
           "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n";
}
#endif

int main(int argc, char** argv) {
    // Test discovery runs this without the test environment, so the defaults are set here.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    browsertest::IsolateHome(home);

    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (!browsertest::DownloadDir().startsWith(home.path()))
        return 3;  // never let a test write into the real download folder
    return RUN_ALL_TESTS();
}
