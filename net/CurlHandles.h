#pragma once
// Owners for libcurl's handles, and one transfer run on its own multi handle. Internal to net/.

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace net_detail {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

// Initialises libcurl once per process and cleans it up at exit.
void EnsureCurlGlobal();

// Appends one line to a header list; the list stays owned by list.
void AppendHeader(SlistPtr& list, const char* line);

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
