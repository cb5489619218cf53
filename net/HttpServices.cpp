#include "net/HttpServices.h"

#include "net/NetSettings.h"
#include "net/Transfer.h"
#include "text/TextToolkit.h"

using namespace net_detail;

namespace {

constexpr const char* kBrowserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/124.0.0.0 Safari/537.36";

struct Answer {
    Bytes body;
    Text headerBlock;
};

Answer Get(const Text& address, unsigned flags) {
    const HttpTimeouts timeouts = CurrentHttpTimeouts();
    TransferOptions options;
    options.address = address;
    options.agent = kBrowserAgent;
    options.followRedirects = !(flags & kNoAutoRedirect);
    options.decode = true;
    options.cookies = true;
    options.bodyBound = CurrentBodyBounds().pageBytes;
    options.connectMs = timeouts.connectMs;
    options.totalMs = timeouts.totalMs;
    Transfer transfer(options);
    if (flags & kNoAutoRedirect) {
        // Only the header block is read of an unfollowed answer: it is complete once its
        // header section is, whatever then becomes of the body.
        if (!transfer.RunToHeaders()) return {};
    } else if (!transfer.RunToEnd()) {
        // A cut, timed-out or oversized answer counts as none; an error status with a body is
        // an answer.
        return {};
    }
    return {transfer.TakeBody(), transfer.TakeHeaderBlock()};
}

}  // namespace

Bytes HttpGetBytes(const Text& address) { return Get(address, 0).body; }

Text HttpRequest(const Text& address, unsigned flags, Text* headerBlock) {
    Answer answer = Get(address, flags);
    if (headerBlock) *headerBlock = std::move(answer.headerBlock);
    return ToText(answer.body);
}

Bytes ReadUrlBytes(const Text& address) { return HttpGetBytes(address); }
