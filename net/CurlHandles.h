#pragma once
// libcurl loaded on first use, owners for its handles, and one transfer run on its own multi
// handle. Internal to net/.

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

namespace net_detail {

// The libcurl functions net uses. libcurl and its dependencies are loaded only when the first
// of them is needed, so that start-up does not pay for them. When the library or one of its
// symbols is missing, every entry is a stand-in that fails: handles come out null, calls
// report an error, and so every transfer fails without ever touching the library.
struct CurlApi {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_pause) easy_pause;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// Loads libcurl once per process (thread-safe) and returns its table.
const CurlApi& Curl();

struct EasyDeleter {
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

// Loads and initialises libcurl once per process, and cleans it up at exit.
void EnsureCurlGlobal();

// Appends one line to a header list; the list stays owned by list.
void AppendHeader(SlistPtr& list, const char* line);

// What every GET of ours sets: the address, web protocols only (for redirects too), at most
// ten redirects when they are followed, the connect time-out and verified TLS.
void SetWebGetOptions(CURL* easy, const std::string& url, bool followRedirects, long connectMs);

using Clock = std::chrono::steady_clock;

// One easy handle driven through its own multi handle, so that the caller can run other work
// (the wait hook) between short polls instead of blocking inside curl_easy_perform.
class CurlTransfer {
  public:
    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // False when curl could not make its handles; nothing else works then.
    bool Valid() const { return m_easy && m_multi; }
    CURL* Easy() const { return m_easy.get(); }

    // Adds the configured easy handle to the multi handle.
    bool Start();
    // Waits up to pollMs for activity (less when curl has work due), then lets curl work.
    void Step(int pollMs);
    bool Done() const { return m_done; }
    CURLcode Result() const { return m_result; }

  private:
    void Perform();

    EasyPtr m_easy;
    MultiPtr m_multi;
    bool m_added = false;
    bool m_done = false;
    CURLcode m_result = CURLE_OK;
};

// Calls the wait hook at most once per interval however often it is asked to.
class WaitHookPacer {
  public:
    void Tick();

  private:
    Clock::time_point m_last = Clock::now();
};

constexpr int kPollMs = 30;

}  // namespace net_detail
