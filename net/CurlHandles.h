#pragma once
// Owners for libcurl's handles, the one curl_global_init guard, and the process's shared
// connection, DNS and TLS-session caches. Internal to net/.

#include <curl/curl.h>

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

// The share handle every transfer joins, so that a second request to a server reuses its
// connection, DNS answer and TLS session. Cookies are not in it: they stay with one request.
// Null when curl could not make it; transfers then simply do not share.
CURLSH* SharedCaches();

// Appends one line to a header list; the list stays owned by list.
void AppendHeader(SlistPtr& list, const char* line);

}  // namespace net_detail
