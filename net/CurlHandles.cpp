#include "net/CurlHandles.h"

#include <dlfcn.h>

#include "net/NetSettings.h"

namespace net_detail {

namespace {

// What the table holds when libcurl cannot be had: no handles, and every call an error.
CURLcode NoGlobalInit(long) { return CURLE_FAILED_INIT; }
void NoGlobalCleanup() {}
CURL* NoEasyInit() { return nullptr; }
void NoEasyCleanup(CURL*) {}
CURLcode NoEasySetopt(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoEasyGetinfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
CURLcode NoEasyPause(CURL*, int) { return CURLE_FAILED_INIT; }
CURLM* NoMultiInit() { return nullptr; }
CURLMcode NoMultiCleanup(CURLM*) { return CURLM_BAD_HANDLE; }
CURLMcode NoMultiHandle(CURLM*, CURL*) { return CURLM_BAD_HANDLE; }
CURLMcode NoMultiPerform(CURLM*, int*) { return CURLM_BAD_HANDLE; }
CURLMcode NoMultiPoll(CURLM*, curl_waitfd[], unsigned int, int, int*) { return CURLM_BAD_HANDLE; }
CURLMsg* NoMultiInfoRead(CURLM*, int*) { return nullptr; }
curl_slist* NoSlistAppend(curl_slist*, const char*) { return nullptr; }
void NoSlistFreeAll(curl_slist*) {}

constexpr CurlApi kNoCurl{NoGlobalInit,   NoGlobalCleanup, NoEasyInit,    NoEasyCleanup,
                          NoEasySetopt,   NoEasyGetinfo,   NoEasyPause,   NoMultiInit,
                          NoMultiCleanup, NoMultiHandle,   NoMultiHandle, NoMultiPerform,
                          NoMultiPoll,    NoMultiInfoRead, NoSlistAppend, NoSlistFreeAll};

struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};
using LibraryPtr = std::unique_ptr<void, LibraryCloser>;

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    if (!symbol) return false;
    function = reinterpret_cast<Function>(symbol);
    return true;
}

// The library and its table; all or nothing, so a partial table is never used.
class CurlLibrary {
  public:
    CurlLibrary() {
        LibraryPtr library(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL));
        if (!library) return;
        void* const l = library.get();
        CurlApi api = kNoCurl;
        const bool complete = Resolve(l, "curl_global_init", api.global_init) &&
                              Resolve(l, "curl_global_cleanup", api.global_cleanup) &&
                              Resolve(l, "curl_easy_init", api.easy_init) &&
                              Resolve(l, "curl_easy_cleanup", api.easy_cleanup) &&
                              Resolve(l, "curl_easy_setopt", api.easy_setopt) &&
                              Resolve(l, "curl_easy_getinfo", api.easy_getinfo) &&
                              Resolve(l, "curl_easy_pause", api.easy_pause) &&
                              Resolve(l, "curl_multi_init", api.multi_init) &&
                              Resolve(l, "curl_multi_cleanup", api.multi_cleanup) &&
                              Resolve(l, "curl_multi_add_handle", api.multi_add_handle) &&
                              Resolve(l, "curl_multi_remove_handle", api.multi_remove_handle) &&
                              Resolve(l, "curl_multi_perform", api.multi_perform) &&
                              Resolve(l, "curl_multi_poll", api.multi_poll) &&
                              Resolve(l, "curl_multi_info_read", api.multi_info_read) &&
                              Resolve(l, "curl_slist_append", api.slist_append) &&
                              Resolve(l, "curl_slist_free_all", api.slist_free_all);
        if (!complete) return;
        m_library = std::move(library);
        m_api = api;
    }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    const CurlApi& Api() const { return m_api; }

  private:
    LibraryPtr m_library;
    CurlApi m_api = kNoCurl;
};

struct CurlGlobal {
    CurlGlobal() { Curl().global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { Curl().global_cleanup(); }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

}  // namespace

const CurlApi& Curl() {
    static const CurlLibrary library;
    return library.Api();
}

// Made after the library, so that its clean-up runs before the library is closed at exit.
void EnsureCurlGlobal() { static const CurlGlobal guard; }

void SetWebGetOptions(CURL* easy, const std::string& url, bool followRedirects, long connectMs) {
    Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string ca = CurrentTrustedCaFile(); !ca.empty())
        Curl().easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
}

void AppendHeader(SlistPtr& list, const char* line) {
    curl_slist* grown = Curl().slist_append(list.get(), line);
    if (grown) {
        // curl_slist_append returns the same head once the list exists.
        static_cast<void>(list.release());
        list.reset(grown);
    }
}

CurlTransfer::CurlTransfer() {
    EnsureCurlGlobal();
    m_easy.reset(Curl().easy_init());
    m_multi.reset(Curl().multi_init());
}

CurlTransfer::~CurlTransfer() {
    if (m_added) Curl().multi_remove_handle(m_multi.get(), m_easy.get());
}

bool CurlTransfer::Start() {
    if (!Valid() || m_added) return false;
    if (Curl().multi_add_handle(m_multi.get(), m_easy.get()) != CURLM_OK) return false;
    m_added = true;
    Perform();
    return true;
}

void CurlTransfer::Perform() {
    int running = 0;
    if (Curl().multi_perform(m_multi.get(), &running) != CURLM_OK) {
        m_done = true;
        m_result = CURLE_FAILED_INIT;
        return;
    }
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(m_multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy.get()) {
            m_done = true;
            m_result = message->data.result;
        }
    }
}

void CurlTransfer::Step(int pollMs) {
    if (!m_added || m_done) return;
    // Wait first, then work: curl may pause itself inside Perform (the reader's buffer is
    // full), and a poll after that would sit out its whole time-out on a paused transfer.
    Curl().multi_poll(m_multi.get(), nullptr, 0, pollMs, nullptr);
    Perform();
}

void WaitHookPacer::Tick() {
    const auto now = Clock::now();
    if (now - m_last >= std::chrono::milliseconds(kPollMs)) {
        m_last = now;
        CallWaitHook();
    }
}

}  // namespace net_detail
