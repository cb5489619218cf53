// FindText against the C library's memmem on one 4 MB page-like text.
#include <benchmark/benchmark.h>
#include <string.h>

#include <string>

#include "text/TextToolkit.h"

namespace {

constexpr std::size_t kTextSize = 4 * 1024 * 1024;
const Text kSoughtNearEnd = "Location: http://found.example/";
const Text kSoughtAbsent = "Location: http://absent.example/";

// Markup-like filler with many near misses of the sought text's first bytes.
const Text& PageText() {
    // Built once, on the first call. The benchmarks call this before their timing loop, so the
    // building is not measured.
    static const Text text = [] {
        const Text filler = "<a href=\"http://x.example/?vid=1&amp;siteid=2\">Loc ation</a>\r\n";
        Text t;
        t.reserve(kTextSize);
        // Stops short of the end to leave room for the 31-byte sought text. With 62-byte filler,
        // the match starts within the last 126 bytes, so a search has to cross nearly the whole
        // text.
        while (t.size() + filler.size() < kTextSize - 64) {
            t += filler;
        }
        t += kSoughtNearEnd;
        // Pads with spaces to exactly kTextSize; the text is still shorter here, so the match is
        // never cut.
        t.resize(kTextSize, ' ');
        return t;
    }();
    return text;
}

const Text& SoughtFor(const benchmark::State& state) {
    return state.range(0) == 0 ? kSoughtNearEnd : kSoughtAbsent;
}

void BM_FindText(benchmark::State& state) {
    const Text& text = PageText();
    const Text& sought = SoughtFor(state);
    for (auto _ : state) {
        // DoNotOptimize keeps the result in use; without it the compiler could drop the search.
        benchmark::DoNotOptimize(FindText(text, sought, 1, false));
    }
    // Gives the report a throughput: 10 iterations count as 40 MB, for a near-end match as well as
    // an absent one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void BM_FindTextNoCase(benchmark::State& state) {
    const Text& text = PageText();
    const Text& sought = SoughtFor(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindText(text, sought, 1, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// The baseline: memmem takes explicit lengths and gives a pointer, or null when the text is
// absent.
void BM_Memmem(benchmark::State& state) {
    const Text& text = PageText();
    const Text& sought = SoughtFor(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(memmem(text.data(), text.size(), sought.data(), sought.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// A second baseline, the string's own find on the same text.
void BM_StringFind(benchmark::State& state) {
    const Text& text = PageText();
    const Text& sought = SoughtFor(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.find(sought));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// Arg 0: sought text near the end; arg 1: absent.
BENCHMARK(BM_FindText)->Arg(0)->Arg(1);
// The same two arguments as above, so entries with equal arguments compare directly.
BENCHMARK(BM_Memmem)->Arg(0)->Arg(1);
BENCHMARK(BM_StringFind)->Arg(0)->Arg(1);
BENCHMARK(BM_FindTextNoCase)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
