#pragma once
// One HTTP GET over libcurl, the one path every request of net/ takes.
//
// The easy handle runs on its own multi handle, polled in short steps so that the wait hook can
// keep the windows painted meanwhile; connections, DNS answers and TLS sessions come from the
// process's shared caches. Headers go through one HeaderBlock, the body into one sink that
// counts decoded bytes against a bound. The HTTP services run a transfer to its end (or to its
// header section alone); the notice reader pulls the body in pieces, the transfer pausing while
// about one read's worth is held ahead of it. Internal to net/.

#include <chrono>
#include <cstddef>
#include <string>

#include "net/CurlHandles.h"
#include "net/HeaderBlock.h"
#include "text/Text.h"

namespace net_detail {

struct TransferOptions {
    std::string address;
    std::string agent;            // empty: no User-Agent line at all
    bool followRedirects = true;  // at most ten
    bool direct = false;          // no proxy, whatever the environment says
    bool reload = false;          // ask caches along the way for a fresh answer
    bool decode = false;          // offer every Content-Encoding libcurl decodes
    bool cookies = false;         // in-memory cookies, kept within this one transfer
    std::size_t bodyBound = 0;    // most decoded body bytes taken
    bool failPastBound = true;    // past the bound: failed, or ended as if the server ended
    long connectMs = 10'000;
    long totalMs = 0;  // 0: no limit on the whole transfer
};

class Transfer {
  public:
    explicit Transfer(const TransferOptions& options);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs until the transfer has ended. True when it ended well.
    bool RunToEnd();
    // Runs until the final header section is complete (after any 1xx and followed redirects),
    // the transfer ended, or the wait passed waitMs (0: no own limit). True once that section
    // is in.
    bool RunToHeaders(long waitMs = 0);
    // Up to want bytes of the body, fewer only at its end; 0 at the end, after a failure,
    // after stallMs without a byte, or on cancellation.
    std::size_t Read(unsigned char* dest, std::size_t want, long stallMs);

    Bytes TakeBody() { return std::move(m_body); }
    Text TakeHeaderBlock() { return m_headers.Take(); }

  private:
    using Clock = std::chrono::steady_clock;

    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    void Configure(const TransferOptions& options);
    // Waits a little for activity, lets curl work, and calls the wait hook when it is due.
    void Step();
    void Perform();
    void ResumeIfRoom();

    EasyPtr m_easy;
    MultiPtr m_multi;
    SlistPtr m_headerList;
    std::string m_address;
    std::string m_target;  // the request line's target when libcurl's own form will not do
    bool m_added = false;
    bool m_done = false;
    CURLcode m_result = CURLE_FAILED_INIT;
    Clock::time_point m_lastHook = Clock::now();

    HeaderBlock m_headers;
    bool m_headersDone = false;
    bool m_followRedirects = true;

    Bytes m_body;
    std::size_t m_bodyBound = 0;
    bool m_failPastBound = true;
    std::size_t m_taken = 0;        // decoded body bytes taken so far, read or not
    bool m_holdsWholeBody = false;  // run to its end: the body is kept whole for the caller
    // Read-ahead: 0 while the whole body is held; Read sets it and takes from the front.
    std::size_t m_holdLimit = 0;
    bool m_paused = false;
    bool m_ended = false;  // stalled or cancelled: no more reads
};

}  // namespace net_detail
