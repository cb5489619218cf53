// Whole Meipai and Changba fetches (the page, UTF-8 to GB18030, the cut; for Changba the share
// page, the player-info answer and the play address's 302, not followed) against a server on
// 127.0.0.1, each beside plain libcurl + iconv of the same pages:
// - first: the first fetch of a fresh process (a child per sample), so libcurl's loading and
//   anything else built on first use is counted; wall_ms adds the process start-up;
// - warm: a fetch after others in the same process; the plain one keeps its easy handle.
// Bound: warm at most 1.1 times plain. With QELVO_BENCH_URL set, a Meipai fetch of that
// address is measured as well.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/BenchServer.h"
#include "support/FetchPages.h"
#include "support/FreshProcess.h"
#include "support/PlainClient.h"
#include "support/ProgramFetches.h"
#include "support/RatioReporter.h"

namespace {

using namespace benchsupport;

// One server for every entry, up until exit.
BenchServer& Server() {
    static struct Served {
        BenchServer server;
        Served() { ServeFetchPages(server, server.Url("")); }
    } served;
    return served.server;
}

struct Kind {
    const char* name;
    const char* path;
    bool meipai;
};
const Kind kMeipai{"meipai", kMeipaiPath, true};
const Kind kChangba{"changba", kSharePath, false};

void FirstFetch(benchmark::State& state, const char* child, Kind kind) {
    const std::vector<std::string> args{kind.name, Server().Url(kind.path), Server().Url(""), "-",
                                        "1"};
    double wall = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(Sibling(child), args);
        if (!run.ok || run.fetchSeconds.size() != 1) {
            state.SkipWithError("the child's fetch failed");
            return;
        }
        state.SetIterationTime(run.fetchSeconds[0]);
        wall += run.wallSeconds;
    }
    state.counters["wall_ms"] = benchmark::Counter(wall * 1e3, benchmark::Counter::kAvgIterations);
}

void ProgramWarm(benchmark::State& state, Kind kind) {
    const std::string url = Server().Url(kind.path), service = Server().Url("");
    const bool meipai = kind.meipai;
    auto fetch = [&] {
        return meipai ? ProgramMeipaiFetch(url) : ProgramChangbaFetch(url, service);
    };
    const Text expected = meipai ? kMeipaiResult : kChangbaResult;
    if (fetch() != expected) return state.SkipWithError("fetch failed");
    for (auto _ : state) benchmark::DoNotOptimize(fetch());
}

void PlainWarm(benchmark::State& state, Kind kind) {
    PlainClient client;
    const std::string url = Server().Url(kind.path), service = Server().Url("");
    const bool meipai = kind.meipai;
    auto fetch = [&] {
        return meipai ? PlainMeipaiFetch(client, url) : PlainChangbaFetch(client, url, service);
    };
    if (fetch() != (meipai ? kMeipaiResult : kChangbaResult)) return state.SkipWithError("failed");
    for (auto _ : state) benchmark::DoNotOptimize(fetch());
}

// Repetitions run in random order, and ratios are taken between medians, so that a change of load
// on the machine falls on both sides of a ratio.
constexpr int kRepetitions = 5;
constexpr int kFirstSamples = 8;  // children per repetition

void Register() {
    for (const Kind& kind : {kMeipai, kChangba}) {
        const std::string n = kind.name;
        benchmark::RegisterBenchmark(("first/" + n + "/program").c_str(), FirstFetch,
                                     "qelvo_bench_fetch_child", kind)
            ->UseManualTime()
            ->Iterations(kFirstSamples)
            ->Repetitions(kRepetitions)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("first/" + n + "/plain").c_str(), FirstFetch,
                                     "qelvo_bench_plain_fetch_child", kind)
            ->UseManualTime()
            ->Iterations(kFirstSamples)
            ->Repetitions(kRepetitions)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("warm/" + n + "/program").c_str(), ProgramWarm, kind)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(0.2)
            ->Repetitions(kRepetitions);
        benchmark::RegisterBenchmark(("warm/" + n + "/plain").c_str(), PlainWarm, kind)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(0.2)
            ->Repetitions(kRepetitions);
    }
    if (const char* url = std::getenv("QELVO_BENCH_URL")) {
        benchmark::RegisterBenchmark("warm/meipai/program/external",
                                     [address = std::string(url)](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(ProgramMeipaiFetch(address));
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Register();
    // Interleaved and shown as aggregates unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    args.insert(args.begin() + 1, {interleave.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter report;
    benchmark::RunSpecifiedBenchmarks(&report);
    std::printf("\n");
    for (const char* kind : {"meipai", "changba"}) {
        const std::string k = kind;
        report.Ratio(("first " + k + ": program / plain").c_str(),
                     report.Seconds("first/" + k + "/program"),
                     report.Seconds("first/" + k + "/plain"), 0);
        report.Ratio(("warm " + k + ": program / plain").c_str(),
                     report.Seconds("warm/" + k + "/program"),
                     report.Seconds("warm/" + k + "/plain"), 1.1);
    }
    benchmark::Shutdown();
    return 0;
}
