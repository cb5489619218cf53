// A whole Meipai fetch (request, UTF-8 to GB18030, cut) against a server on loopback, to set
// beside plain curl of the same page (bench/compare_fetch_with_curl.sh). With QELVO_BENCH_URL
// set, the same fetch also runs against that address.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "support/BoxPage.h"
#include "support/PlainCurl.h"
#include "resolvers/SimplePageResolver.h"
#include "support/TestHttpServer.h"

namespace {

// About the size of a real media page: markup and Chinese text (美拍, 视频 in UTF-8) around the
// one attribute.
std::string MediaPage() {
    std::string page =
        "<!DOCTYPE html><html><head><title>\xE7\xBE\x8E\xE6\x8B\x8D</title></head><body>";
    for (int i = 0; i < 1500; ++i) {
        page += "<p class=\"c\">\xE8\xA7\x86\xE9\xA2\x91 " + std::to_string(i) + "</p>";
    }
    return page + "<div data-video=\"http://mvvideo.example/v/1.mp4\"></div></body></html>";
}

void RunFetch(benchmark::State& state, const std::string& url) {
    BoxPage boxes(url);
    for (auto _ : state) {
        FetchMeipai(boxes);
        benchmark::DoNotOptimize(boxes.Result());
    }
    if (boxes.Result().empty()) state.SkipWithError("no address cut out of the page");
}

void BM_MeipaiFetchLoopback(benchmark::State& state) {
    testsupport::TestHttpServer server;
    server.On("/media/123456789", testsupport::Ok(MediaPage()));
    RunFetch(state, server.Url("/media/123456789"));
}
BENCHMARK(BM_MeipaiFetchLoopback)->Unit(benchmark::kMicrosecond);

// The same page fetched with plain libcurl: the fetch above should cost at most 1.1 times this.
void BM_PlainCurlOfTheSamePage(benchmark::State& state) {
    testsupport::TestHttpServer server;
    server.On("/media/123456789", testsupport::Ok(MediaPage()));
    const std::string url = server.Url("/media/123456789");
    for (auto _ : state) PlainCurlGet(url);
}
BENCHMARK(BM_PlainCurlOfTheSamePage)->Unit(benchmark::kMicrosecond);

// Registered only when an address is given, so a plain run lists no skipped entry.
const bool kExternalRegistered = [] {
    const char* url = std::getenv("QELVO_BENCH_URL");
    if (url == nullptr) return false;
    benchmark::RegisterBenchmark("BM_MeipaiFetchExternal", [address = std::string(url)](
                                                               benchmark::State& state) {
        RunFetch(state, address);
    })->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
