#include "app/browser/BrowserLoader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

#include "app/browser/GlobalShareContext.h"

namespace {

constexpr const char* kLibraryName = "qelvo_browser";

// Installed, the library sits in its private folder at a fixed place relative to the program
// (set by the build from the install layout); in the build tree it sits beside the program.
bool LoadFromProgramFolder(QLibrary& library, QStringList& errors) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        QDir::cleanPath(programFolder.filePath(QStringLiteral(QELVO_BROWSER_RELATIVE_DIR))),
        programFolder.path(),
    };
    for (const QString& folder : candidates) {
        library.setFileName(QDir(folder).filePath(kLibraryName));
        if (library.load()) return true;
        errors << library.errorString();
    }
    return false;
}

BrowserEngine* StartEngine() {
    if (QCoreApplication::instance() == nullptr) return nullptr;
    // Chromium refuses to run as root with its sandbox; the whole program would exit.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    EnsureGlobalShareContext();
    // The engine describes its GL set-up at every start; QT_LOGGING_RULES still brings it back.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));

    // Never unloaded: the engine and Chromium's threads live until the process ends.
    QLibrary library;
    QStringList errors;
    if (!LoadFromProgramFolder(library, errors)) {
        qWarning("browser: cannot load the browser library: %s", qPrintable(errors.join("; ")));
        return nullptr;
    }
    auto entry = reinterpret_cast<BrowserEngineEntry>(library.resolve("qelvo_browser_engine"));
    if (entry == nullptr) {
        qWarning("browser: the browser library has no engine entry");
        return nullptr;
    }
    return entry();
}

}  // namespace

BrowserEngine* LoadBrowserEngine() {
    // One attempt per process; a failure is remembered and the controls stay inert.
    static BrowserEngine* const engine = StartEngine();
    return engine;
}
