#include "net/NetSettings.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// The knobs are set on the user-interface thread but may be read from test servers' threads,
// so each sits behind a small lock; cancellation is a plain flag that any thread may raise.
template <typename T>
class Knob {
  public:
    void Set(T value) {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }
    T Get() {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

  private:
    std::mutex m_mutex;
    T m_value{};
};

Knob<std::function<void()>> g_waitHook;
Knob<HttpTimeouts> g_httpTimeouts;
Knob<WinInetTimeouts> g_winInetTimeouts;
Knob<BodyBounds> g_bodyBounds;
Knob<std::string> g_trustedCaFile;
std::atomic<bool> g_cancelled{false};

}  // namespace

void SetWaitHook(std::function<void()> hook) { g_waitHook.Set(std::move(hook)); }

void CallWaitHook() {
    // A copy, run outside the lock: the hook may well set knobs itself.
    if (const std::function<void()> hook = g_waitHook.Get()) hook();
}

void SetHttpTimeouts(const HttpTimeouts& timeouts) { g_httpTimeouts.Set(timeouts); }
HttpTimeouts CurrentHttpTimeouts() { return g_httpTimeouts.Get(); }

void SetWinInetTimeouts(const WinInetTimeouts& timeouts) { g_winInetTimeouts.Set(timeouts); }
WinInetTimeouts CurrentWinInetTimeouts() { return g_winInetTimeouts.Get(); }

void SetBodyBounds(const BodyBounds& bounds) { g_bodyBounds.Set(bounds); }
BodyBounds CurrentBodyBounds() { return g_bodyBounds.Get(); }

void SetTrustedCaFile(std::string path) { g_trustedCaFile.Set(std::move(path)); }
std::string CurrentTrustedCaFile() { return g_trustedCaFile.Get(); }

void CancelAllTransfers() { g_cancelled.store(true); }
void ResetCancellation() { g_cancelled.store(false); }
bool TransfersCancelled() { return g_cancelled.load(); }
