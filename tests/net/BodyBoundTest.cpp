// Bodies are bounded by what they decode to: an endless page, a huge announced length or a
// small gzip answer that inflates without end fails fast, with memory near the bound.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>

#include "NetTestSupport.h"
#include "net/FetchUrlText.h"
#include "net/HttpServices.h"
#include "support/ProcessMemory.h"
#include "support/TestHttpServer.h"

namespace {

using namespace testsupport;

constexpr long kMiB = 1 << 20;

// Starts a new peak: VmHWM falls back to the present VmRSS.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// How far the peak rose above the memory in use while run ran.
template <typename Run>
long PeakGrowthMiB(Run run) {
    ResetPeak();
    const long before = ProcessStatusKiB("VmRSS");
    run();
    return (ProcessStatusKiB("VmHWM") - before) / 1024;
}

// size zero bytes, gzip-compressed: a few hundred KiB that inflate to size.
std::string GzipOfZeros(std::size_t size) {
    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    for (std::size_t fed = 0; fed < size; fed += zeros.size()) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        const int flush = fed + zeros.size() >= size ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

std::string Chunk(const std::string& data) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

class BodyBound : public NetTest {
  protected:
    TestHttpServer m_server;
};

TEST_F(BodyBound, PagesPastTheBoundFailFastWithMemoryNearTheBound) {
    const std::string piece = PatternBody(64 * 1024);
    const std::string bomb = GzipOfZeros(std::size_t{1} << 30);
    const struct {
        const char* name;
        Reply reply;
    } cases[] = {
        {"an endless chunked page",
         {Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"),
          Stream(Chunk(piece), 20000)}},
        {"a page announcing 4 GiB",
         {Send("HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n"), Stream(piece, 20000)}},
        {"a gzip answer inflating to 1 GiB",
         {Send(Response(200, {"Content-Encoding: gzip"}, bomb)), Pause(20000)}},
    };
    SetHttpTimeouts({2000, 15000});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.On("/big", c.reply);
        const Stopwatch watch;
        Text headers = "stale";
        long growth =
            PeakGrowthMiB([&] { EXPECT_EQ(HttpRequest(m_server.Url("/big"), 0, &headers), ""); });
        EXPECT_EQ(headers, "");
        // A body at the bound, its buffer's last growth and the allocator's slack: far below
        // the gigabytes an unbounded body reaches in the same time.
        EXPECT_LT(growth, 4 * 32) << "peak memory must stay near the bound";
        growth = PeakGrowthMiB([&] { EXPECT_TRUE(HttpGetBytes(m_server.Url("/big")).empty()); });
        EXPECT_LT(growth, 4 * 32) << "peak memory must stay near the bound";
        EXPECT_LT(watch.ElapsedMs(), 5000);
    }
}

TEST_F(BodyBound, APageAtTheBoundIsAnAnswer) {
    SetBodyBounds({kMiB, kMiB});
    const std::string page = PatternBody(kMiB);
    m_server.On("/page", Ok(page));
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/page")) == Bytes(page.begin(), page.end()));
    m_server.On("/more", Ok(page + "x"));
    EXPECT_TRUE(HttpGetBytes(m_server.Url("/more")).empty());
}

TEST_F(BodyBound, AnEndlessNoticeEndsAtItsBound) {
    const std::string piece = PatternBody(10000);
    m_server.On("/notice", {Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"),
                            Stream(Chunk(piece), 20000)});
    const Stopwatch watch;
    const Text notice = FetchUrlText(m_server.Url("/notice"), [] {});
    EXPECT_EQ(notice.size(), static_cast<std::size_t>(kMiB));
    EXPECT_EQ(notice.substr(0, piece.size()), piece);
    EXPECT_LT(watch.ElapsedMs(), 5000);
}

}  // namespace
