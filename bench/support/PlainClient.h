#pragma once
// The yardstick for the fetch benchmarks: what a careful plain program would do with libcurl and
// iconv directly. One easy handle is kept for every request (so connections are reused) and one
// iconv converter for every page.

#include <curl/curl.h>
#include <iconv.h>

#include <memory>
#include <string>

namespace benchsupport {

class PlainClient {
  public:
    explicit PlainClient(const std::string& caFile = "");
    ~PlainClient();
    PlainClient(const PlainClient&) = delete;
    PlainClient& operator=(const PlainClient&) = delete;

    // GET url without following redirects: the body, and the header block when asked for.
    std::string Get(const std::string& url, std::string* headers = nullptr);
    std::string Utf8ToGb18030(const std::string& utf8);

  private:
    struct EasyDeleter {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    std::unique_ptr<CURL, EasyDeleter> m_easy;
    iconv_t m_iconv;
};

// The same two fetches as the program's, made with the client: the media address.
std::string PlainMeipaiFetch(PlainClient& client, const std::string& pageUrl);
std::string PlainChangbaFetch(PlainClient& client, const std::string& shareUrl,
                              const std::string& playInfoService);

}  // namespace benchsupport
