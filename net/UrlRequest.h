#pragma once
// One request of the WinINet stand-in: a GET run on its own multi handle, read by the caller in
// pieces. Internal to net/.

#include <string>

#include "net/CurlHandles.h"
#include "text/Text.h"

namespace net_detail {

// Everything a WinINet handle can stand for.
struct HandleObject {
    virtual ~HandleObject() = default;
};

struct RequestSettings {
    std::string agent;  // empty: no User-Agent line at all
    bool direct = true;
    std::string proxy;  // used when not direct and not empty
    bool reload = false;
    std::string extraHeaders;  // header lines, CR LF separated
};

class UrlRequest : public HandleObject {
  public:
    UrlRequest() = default;
    ~UrlRequest() override = default;
    UrlRequest(const UrlRequest&) = delete;
    UrlRequest& operator=(const UrlRequest&) = delete;

    // Sends the request and waits until the answer's headers are in. False when no answer
    // came: refused, unknown host, bad address, time-out or cancellation.
    bool Open(const std::string& url, const RequestSettings& settings);
    // Up to want bytes of the body; fewer only at the end of the body or when it broke off.
    // 0 at the end, after a failure, a stall or cancellation.
    unsigned Read(unsigned char* dest, unsigned want);
    // True once the body broke off rather than ended.
    bool Failed() const;

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    void ResumeIfRoom();

    CurlTransfer m_transfer;
    SlistPtr m_headerList;
    Bytes m_buffer;
    size_t m_bufferLimit = 0;
    bool m_paused = false;
    bool m_headersDone = false;
    bool m_sawLocation = false;
    bool m_ended = false;  // stalled or cancelled: no more reads
};

}  // namespace net_detail
