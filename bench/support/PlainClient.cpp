/*
 * Fetches pages over one reused libcurl handle, converts them to GB18030 and cuts the wanted
 * values out between fixed markers. The Meipai fetch needs one request. The Changba fetch chains
 * three: the share page names the player script, the player info names the play address, and that
 * address answers with the Location header that is the result. A failed request or a missing
 * marker yields an empty string, which the later steps carry on with.
 */
#include "support/PlainClient.h"

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "support/FetchPages.h"

namespace benchsupport {

namespace {

// Serves both body and headers. Returning any other count than it was given would make libcurl
// abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A from of npos finds nothing, so a failed earlier search can be passed straight in and gives an
// empty result.
std::string Between(const std::string& text, const std::string& left, const std::string& right,
                    std::size_t from = 0) {
    const std::size_t start = text.find(left, from);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(right, start + left.size());
    if (end == std::string::npos) return {};
    return text.substr(start + left.size(), end - start - left.size());
}

// iconv_open reports failure as -1 cast to its handle type, not as null.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

}  // namespace

PlainClient::PlainClient(const std::string& caFile)
    : m_easy(curl_easy_init()), m_iconv(iconv_open("GB18030", "UTF-8")) {
    if (!m_easy || m_iconv == kNoConverter) throw std::runtime_error("plain client: no handles");
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(m_easy.get(), CURLOPT_HEADERFUNCTION, Append);
    curl_easy_setopt(m_easy.get(), CURLOPT_ACCEPT_ENCODING, "");
    if (!caFile.empty()) curl_easy_setopt(m_easy.get(), CURLOPT_CAINFO, caFile.c_str());
}

PlainClient::~PlainClient() { iconv_close(m_iconv); }

std::string PlainClient::Get(const std::string& url, std::string* headers) {
    std::string body, head;
    // The handle keeps its options between calls, and body and head are locals, so both pointers
    // must be set anew for each request.
    curl_easy_setopt(m_easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(m_easy.get(), CURLOPT_HEADERDATA, &head);
    if (curl_easy_perform(m_easy.get()) != CURLE_OK) return {};
    if (headers) *headers = std::move(head);
    return body;
}

std::string PlainClient::Utf8ToGb18030(const std::string& utf8) {
    // No character takes more than twice its UTF-8 length in GB18030, so one call fits.
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // Puts the converter back in its initial state, so that nothing of an earlier page carries
    // over.
    iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0 &&
           iconv(m_iconv, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        // A sequence cut off at the end gives EINVAL instead, which stops here and keeps what was
        // converted so far.
        if (errno != EILSEQ) break;  // our pages are valid UTF-8; skip a bad byte all the same
        ++in;
        --inLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string PlainMeipaiFetch(PlainClient& client, const std::string& pageUrl) {
    return Between(client.Utf8ToGb18030(client.Get(pageUrl)), "data-video=\"", "\"");
}

std::string PlainChangbaFetch(PlainClient& client, const std::string& shareUrl,
                              const std::string& playInfoService) {
    const std::string page = client.Utf8ToGb18030(client.Get(shareUrl));
    const std::size_t mark = page.find("pcsong_photos");
    const std::string script = Between(page, "<div><script src=\"", "\"", mark);
    const std::string info = client.Utf8ToGb18030(client.Get(
        PlayInfoAddress(playInfoService, Between(script, "siteid=", "&"),
                        Between(script, "vid=", "&"), Between(script, "playerid=", "&"))));
    std::string play = Between(info, "playurl=\"", "\"");
    // Undoes the markup escape of the first ampersand: "?a=1&amp;b=2" becomes "?a=1&b=2".
    if (const std::size_t amp = play.find("amp;"); amp != std::string::npos) play.erase(amp, 4);
    std::string headers;
    // Only the headers matter here; the redirect is read, not followed.
    client.Get(play, &headers);
    return Between(headers, "Location: ", "\r\n");
}

}  // namespace benchsupport
