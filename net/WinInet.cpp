#include "net/WinInet.h"

#include <map>
#include <memory>
#include <string>

#include "net/NetSettings.h"
#include "net/Transfer.h"

using namespace net_detail;

namespace {

// What InternetOpenA hands out. A request copies what it needs, so the session may be closed
// while one of its requests is still open.
struct Session {
    std::string agent;
    bool direct = true;
};

// The open handles and their owners. A handle is the address of a live object; anything not
// here is no handle, so a NULL, stale or wrong-kind handle fails harmlessly. Closing a handle
// destroys its object, and with it the transfer and every curl handle it holds. All calls come
// from the one user-interface thread.
struct OpenHandles {
    std::map<HINTERNET, std::unique_ptr<Session>> sessions;
    std::map<HINTERNET, std::unique_ptr<Transfer>> requests;
};

OpenHandles& Handles() {
    // libcurl is set up first, so that handles left open at exit go before its clean-up.
    EnsureCurlGlobal();
    static OpenHandles handles;
    return handles;
}

template <typename T>
T* Find(std::map<HINTERNET, std::unique_ptr<T>>& owners, HINTERNET handle) {
    const auto found = owners.find(handle);
    return found == owners.end() ? nullptr : found->second.get();
}

}  // namespace

HINTERNET InternetOpenA(const char* agent, DWORD accessType, const char* proxy,
                        const char* proxyBypass, DWORD flags) {
    static_cast<void>(proxy);
    static_cast<void>(proxyBypass);
    static_cast<void>(flags);
    auto session = std::make_unique<Session>();
    session->agent = agent ? agent : "";
    session->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    HINTERNET handle = session.get();
    Handles().sessions.emplace(handle, std::move(session));
    return handle;
}

HINTERNET InternetOpenUrlA(HINTERNET internet, const char* url, const char* headers,
                           DWORD headersLength, DWORD flags, std::uintptr_t context) {
    static_cast<void>(headers);
    static_cast<void>(headersLength);
    static_cast<void>(context);
    const Session* session = Find(Handles().sessions, internet);
    if (!session || !url || !*url) return nullptr;
    const WinInetTimeouts timeouts = CurrentWinInetTimeouts();
    TransferOptions options;
    options.address = url;
    options.agent = session->agent;
    options.direct = session->direct;
    options.reload = (flags & INTERNET_FLAG_RELOAD) != 0;
    options.bodyBound = CurrentBodyBounds().noticeBytes;
    options.failPastBound = false;
    options.connectMs = timeouts.connectMs;
    auto request = std::make_unique<Transfer>(options);
    if (!request->RunToHeaders(timeouts.connectMs)) return nullptr;
    HINTERNET handle = request.get();
    Handles().requests.emplace(handle, std::move(request));
    return handle;
}

BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead) {
    if (bytesRead) *bytesRead = 0;
    Transfer* transfer = Find(Handles().requests, request);
    if (!transfer || (!buffer && bytesToRead > 0)) return 0;
    const std::size_t count = transfer->Read(static_cast<unsigned char*>(buffer), bytesToRead,
                                             CurrentWinInetTimeouts().stallMs);
    if (bytesRead) *bytesRead = static_cast<DWORD>(count);
    return 1;
}

BOOL InternetCloseHandle(HINTERNET handle) {
    OpenHandles& handles = Handles();
    return handles.requests.erase(handle) + handles.sessions.erase(handle) > 0 ? 1 : 0;
}
