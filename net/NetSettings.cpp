#include "net/NetSettings.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// The knobs are set on the user-interface thread but may be read from test servers' threads,
// so they sit behind one small lock; cancellation is a plain flag that any thread may raise.
std::mutex g_mutex;
std::function<void()> g_waitHook;
HttpTimeouts g_httpTimeouts;
WinInetTimeouts g_winInetTimeouts;
BodyBounds g_bodyBounds;
std::string g_trustedCaFile;
std::atomic<bool> g_cancelled{false};

}  // namespace

void SetWaitHook(std::function<void()> hook) {
    std::lock_guard lock(g_mutex);
    g_waitHook = std::move(hook);
}

void CallWaitHook() {
    std::function<void()> hook;
    {
        std::lock_guard lock(g_mutex);
        hook = g_waitHook;
    }
    // Run outside the lock: the hook may well set knobs itself.
    if (hook) hook();
}

void SetHttpTimeouts(const HttpTimeouts& timeouts) {
    std::lock_guard lock(g_mutex);
    g_httpTimeouts = timeouts;
}

HttpTimeouts CurrentHttpTimeouts() {
    std::lock_guard lock(g_mutex);
    return g_httpTimeouts;
}

void SetWinInetTimeouts(const WinInetTimeouts& timeouts) {
    std::lock_guard lock(g_mutex);
    g_winInetTimeouts = timeouts;
}

WinInetTimeouts CurrentWinInetTimeouts() {
    std::lock_guard lock(g_mutex);
    return g_winInetTimeouts;
}

void SetBodyBounds(const BodyBounds& bounds) {
    std::lock_guard lock(g_mutex);
    g_bodyBounds = bounds;
}

BodyBounds CurrentBodyBounds() {
    std::lock_guard lock(g_mutex);
    return g_bodyBounds;
}

void SetTrustedCaFile(std::string path) {
    std::lock_guard lock(g_mutex);
    g_trustedCaFile = std::move(path);
}

std::string CurrentTrustedCaFile() {
    std::lock_guard lock(g_mutex);
    return g_trustedCaFile;
}

void CancelAllTransfers() { g_cancelled.store(true); }
void ResetCancellation() { g_cancelled.store(false); }
bool TransfersCancelled() { return g_cancelled.load(); }
