// The three Changba requests over HTTPS through a proxy that delays each direction by 25 ms, as
// a far server would: the first fetch of a fresh process and the second one in that process,
// by the program and by plain libcurl (one easy handle, so it reuses its connection).
// The floor of a fetch is one round trip per request plus the server's time (the same fetch
// without the delay, connection kept); the second fetch is held to 1.2 times that floor, which
// takes reuse of the connection and its TLS session. connections counts the connections a
// child opened through the proxy.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "support/BenchServer.h"
#include "support/DelayProxy.h"
#include "support/FetchPages.h"
#include "support/FreshProcess.h"
#include "support/PlainClient.h"
#include "support/RatioReporter.h"
#include "support/SelfSignedCertificate.h"

namespace {

using namespace benchsupport;

constexpr std::chrono::milliseconds kOneWay{25};
constexpr int kRequests = 3;
constexpr int kSamples = 5;

struct Network {
    testsupport::SelfSignedCertificate certificate;
    BenchServer server{certificate.ServerContext()};
    DelayProxy proxy{server.Port(), kOneWay};
    std::string base = "https://127.0.0.1:" + std::to_string(proxy.Port());
    Network() { ServeFetchPages(server, base); }
};

Network& Net() {
    static Network network;
    return network;
}

// Manual time: fetch number `which` (0 or 1) of a fresh child that makes two.
void ChildFetch(benchmark::State& state, const char* child, int which) {
    const std::vector<std::string> args{"changba", Net().base + kSharePath, Net().base,
                                        Net().certificate.CaFile(), "2"};
    int connections = 0;
    for (auto _ : state) {
        const int before = Net().proxy.Connections();
        const ChildRun run = RunChild(Sibling(child), args);
        if (!run.ok || run.fetchSeconds.size() != 2) {
            state.SkipWithError("the child's fetch failed");
            return;
        }
        state.SetIterationTime(run.fetchSeconds[which]);
        connections += Net().proxy.Connections() - before;
    }
    state.counters["connections"] =
        benchmark::Counter(connections, benchmark::Counter::kAvgIterations);
}

// The server's own time: plain libcurl straight to the TLS server, connection kept.
void ServerTime(benchmark::State& state) {
    PlainClient client(Net().certificate.CaFile());
    const std::string direct = Net().server.Url("");
    // The play address in the answer names the proxy; ask the server itself for each page.
    const std::string info = PlayInfoAddress(direct, "S1", "V1", "P1");
    if (client.Get(direct + kSharePath).empty()) return state.SkipWithError("no answer");
    for (auto _ : state) {
        client.Get(direct + kSharePath);
        client.Get(info);
        client.Get(direct + "/play/a?x=1&y=2");
    }
}

}  // namespace

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const struct {
        const char* name;
        const char* child;
        int which;
    } entries[] = {
        {"https/changba/first/program", "qelvo_bench_fetch_child", 0},
        {"https/changba/second/program", "qelvo_bench_fetch_child", 1},
        {"https/changba/first/plain", "qelvo_bench_plain_fetch_child", 0},
        {"https/changba/second/plain", "qelvo_bench_plain_fetch_child", 1},
    };
    for (const auto& e : entries)
        benchmark::RegisterBenchmark(e.name, ChildFetch, e.child, e.which)
            ->UseManualTime()
            ->Iterations(kSamples)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("https/changba/server_time", ServerTime)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter report;
    benchmark::RunSpecifiedBenchmarks(&report);

    const double roundTrips = kRequests * 2 * std::chrono::duration<double>(kOneWay).count();
    const double floor = roundTrips + report.Seconds("https/changba/server_time");
    std::printf("\nfloor: %d round trips of %lld ms + server time = %.3f ms\n", kRequests,
                static_cast<long long>(2 * kOneWay.count()), floor * 1e3);
    report.Ratio("first fetch (program) / floor", report.Seconds("https/changba/first/program"),
                 floor, 0);
    report.Ratio("second fetch (program) / floor", report.Seconds("https/changba/second/program"),
                 floor, 1.2);
    report.Ratio("first fetch (plain) / floor", report.Seconds("https/changba/first/plain"), floor,
                 0);
    report.Ratio("second fetch (plain) / floor", report.Seconds("https/changba/second/plain"),
                 floor, 1.2);
    benchmark::Shutdown();
    return 0;
}
