#include "net/WinInet.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "net/CurlHandles.h"
#include "net/NetSettings.h"
#include "net/UrlRequest.h"

using namespace net_detail;

namespace {

constexpr DWORD kOpenTypeProxy = 3;  // INTERNET_OPEN_TYPE_PROXY: the named proxy

// What InternetOpenA hands out. Requests copy what they need of it, so the session may be
// closed while one of its requests is still open.
struct Session : HandleObject {
    RequestSettings settings;
};

// Handles are the addresses of live objects; anything not in the registry is no handle.
// shared_ptr keeps an object alive while one of our calls is inside it, even if the wait hook
// closes its handle meanwhile.
struct Registry {
    std::mutex mutex;
    std::map<HINTERNET, std::shared_ptr<HandleObject>> objects;
};

Registry& Handles() {
    // libcurl is set up first, so that handles left open at exit go before its clean-up.
    EnsureCurlGlobal();
    static Registry registry;
    return registry;
}

HINTERNET Register(std::shared_ptr<HandleObject> object) {
    HINTERNET handle = object.get();
    Registry& registry = Handles();
    std::lock_guard lock(registry.mutex);
    registry.objects.emplace(handle, std::move(object));
    return handle;
}

template <typename T>
std::shared_ptr<T> Find(HINTERNET handle) {
    if (!handle) return nullptr;
    Registry& registry = Handles();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.objects.find(handle);
    if (found == registry.objects.end()) return nullptr;
    return std::dynamic_pointer_cast<T>(found->second);
}

std::string ExtraHeaders(const char* headers, DWORD headersLength) {
    if (!headers || headersLength == 0) return {};
    if (headersLength == static_cast<DWORD>(-1)) return headers;
    return std::string(headers, strnlen(headers, headersLength));
}

}  // namespace

HINTERNET InternetOpenA(const char* agent, DWORD accessType, const char* proxy,
                        const char* proxyBypass, DWORD flags) {
    static_cast<void>(proxyBypass);
    static_cast<void>(flags);
    auto session = std::make_shared<Session>();
    session->settings.agent = agent ? agent : "";
    session->settings.direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    if (accessType == kOpenTypeProxy && proxy) session->settings.proxy = proxy;
    return Register(std::move(session));
}

HINTERNET InternetOpenUrlA(HINTERNET internet, const char* url, const char* headers,
                           DWORD headersLength, DWORD flags, std::uintptr_t context) {
    static_cast<void>(context);
    const auto session = Find<Session>(internet);
    if (!session || !url || !*url) return nullptr;
    RequestSettings settings = session->settings;
    settings.reload = (flags & INTERNET_FLAG_RELOAD) != 0;
    settings.extraHeaders = ExtraHeaders(headers, headersLength);
    auto request = std::make_shared<UrlRequest>();
    if (!request->Open(url, settings)) return nullptr;
    return Register(std::move(request));
}

BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead) {
    if (bytesRead) *bytesRead = 0;
    const auto found = Find<UrlRequest>(request);
    if (!found || (!buffer && bytesToRead > 0)) return 0;
    const DWORD count = found->Read(static_cast<unsigned char*>(buffer), bytesToRead);
    if (bytesRead) *bytesRead = count;
    return found->Failed() && count == 0 ? 0 : 1;
}

BOOL InternetCloseHandle(HINTERNET handle) {
    if (!handle) return 0;
    std::shared_ptr<HandleObject> closing;
    {
        Registry& registry = Handles();
        std::lock_guard lock(registry.mutex);
        const auto found = registry.objects.find(handle);
        if (found == registry.objects.end()) return 0;
        closing = std::move(found->second);
        registry.objects.erase(found);
    }
    // The object goes here, outside the lock, unless a call is still inside it.
    return 1;
}
