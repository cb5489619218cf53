#pragma once
// The yardstick for the fetch benchmarks: one GET with a fresh libcurl easy handle, body dropped.

#include <curl/curl.h>

#include <memory>
#include <string>

inline void PlainCurlGet(const std::string& url) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION,
                     +[](char*, size_t size, size_t count, void*) { return size * count; });
    curl_easy_perform(easy.get());
}
