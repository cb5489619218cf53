// Peak memory of the two largest reads the program makes, against the size of what was read:
// a 20 MB Meipai page (read, converted, cut) and a 5 MB notice (read 1000 bytes at a time).
// Each run happens in a forked child, so that the peak belongs to that run alone; the counter
// peak_per_byte is the child's growth in resident memory divided by the body size.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "net/FetchUrlText.h"
#include "net/NetSettings.h"
#include "resolvers/SimplePageResolver.h"
#include "support/BenchServer.h"
#include "support/BoxPage.h"
#include "support/ProcessMemory.h"

namespace {

// Runs work in a child and returns the child's peak growth in bytes.
double ChildPeakGrowth(const std::function<void()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const long before = ProcessStatusKiB("VmRSS");
        work();
        const long growth = (ProcessStatusKiB("VmHWM") - before) * 1024;
        (void)!write(fds[1], &growth, sizeof growth);
        _exit(0);
    }
    close(fds[1]);
    long growth = -1;
    (void)!read(fds[0], &growth, sizeof growth);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return static_cast<double>(growth);
}

std::string LargePage(std::size_t size) {
    std::string page = "<html><body>";
    // Chinese text in UTF-8, like a real page, so that the conversion has work to do.
    while (page.size() < size) page += "<p>\xe7\xbe\x8e\xe6\x8b\x8d video page filler text</p>\n";
    page += "<div data-video=\"http://cdn.example/v.mp4\"></div></body></html>";
    return page;
}

void BM_MeipaiFetch20MB(benchmark::State& state) {
    benchsupport::BenchServer server;
    const std::string page = LargePage(20u << 20);
    server.On("/media/1", benchsupport::Page(page));
    double growth = 0;
    for (auto _ : state) {
        growth = ChildPeakGrowth([&] {
            BoxPage box(server.Url("/media/1"));
            FetchMeipai(box);
            if (box.Result() != "http://cdn.example/v.mp4") _exit(1);
        });
    }
    if (growth < 0) return state.SkipWithError("the fetch did not find the address");
    state.counters["peak_per_byte"] = growth / static_cast<double>(page.size());
}
BENCHMARK(BM_MeipaiFetch20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Notice5MB(benchmark::State& state) {
    benchsupport::BenchServer server;
    const std::string notice(5u << 20, 'n');
    server.On("/qelvo/zhuangtai.txt", benchsupport::Page(notice, "text/plain"));
    double growth = 0;
    for (auto _ : state) {
        growth = ChildPeakGrowth([&] {
            // The whole notice is read: the program's own bound would end it at 1 MiB.
            BodyBounds bounds = CurrentBodyBounds();
            bounds.noticeBytes = notice.size();
            SetBodyBounds(bounds);
            const Text text = FetchUrlText(server.Url("/qelvo/zhuangtai.txt"), [] {});
            if (text.size() != notice.size()) _exit(1);
        });
    }
    if (growth < 0) return state.SkipWithError("the notice did not come through whole");
    state.counters["peak_per_byte"] = growth / static_cast<double>(notice.size());
}
BENCHMARK(BM_Notice5MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
