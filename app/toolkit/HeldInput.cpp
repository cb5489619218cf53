// User input held back while a request waits, and its release.
//
// While a request waits, the net layer calls the wait hook every few tens of milliseconds; the
// hook repaints the windows but runs no user input, so that no handler runs inside an HTTP call.
// Qt's xcb backend parks the input it skips, and its event source runs again only when the
// dispatcher is woken: new X traffic or a posted event. Without that, a click made during a
// wait would run at some later, unrelated moment, or never (an idle loop is not woken again).
// So the hook notes that it held input back, and the release is made where input may run:
// ProcessPendingEvents wakes the dispatcher before it processes, and the first blocking pass of
// any loop outside the hook (the main loop, a dialog's) wakes it once more.

#include "app/toolkit/HeldInput.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "net/NetSettings.h"

namespace {

int g_hookDepth = 0;  // > 0 while the hook's own processing runs
bool g_inputHeldBack = false;

void WakeDispatcher() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

// Runs as a loop outside the hook is about to block: held input is due now.
void ReleaseHeldInput() {
    if (g_hookDepth > 0 || !g_inputHeldBack) return;
    g_inputHeldBack = false;
    WakeDispatcher();
}

void KeepWindowsPainted() {
    ++g_hookDepth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_hookDepth;
    g_inputHeldBack = true;
}

}  // namespace

void InstallNetWaitHook() {
    static QMetaObject::Connection release;
    if (!release) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            release = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                       &ReleaseHeldInput);
        }
    }
    SetWaitHook(&KeepWindowsPainted);
}

void ProcessPendingEvents() {
    // Input parked by an earlier wait runs here too, not at some later wake.
    if (g_hookDepth == 0) g_inputHeldBack = false;
    WakeDispatcher();
    QCoreApplication::processEvents();
}
