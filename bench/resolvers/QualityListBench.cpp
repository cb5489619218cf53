// Reading and shaping the qualities of a player-info answer. An answer of 10 000 qualities must
// stay far below a second: the cut is linear in the answer's length.

#include <benchmark/benchmark.h>

#include <string>

#include "resolvers/PlayUrlTable.h"
#include "resolvers/QualityList.h"

namespace {

Text MakeAnswer(int qualities) {
    Text answer = "<?xml version=\"1.0\"?><playinfo>";
    for (int i = 0; i < qualities; ++i) {
        const std::string n = std::to_string(i);
        answer += "<video desp=\"quality " + n + "\" playurl=\"http://v1.example/m/" + n +
                  ".mp4?k=1&amp;t=2\" playurl=\"http://v2.example/m/" + n + ".mp4?k=1&amp;t=2\"/>";
    }
    return answer + "</playinfo>";
}

void BM_ReadAndShapeQualities(benchmark::State& state) {
    const Text answer = MakeAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QualityList qualities = ReadQualityList(answer);
        TextList addresses;
        for (const QualityItem& q : qualities) {
            addresses.insert(addresses.end(), q.addresses.begin(), q.addresses.end());
        }
        PlayUrlGrid grid = ShapePlayUrlTable(addresses, static_cast<int>(qualities.size()));
        benchmark::DoNotOptimize(grid);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(answer.size()));
}
BENCHMARK(BM_ReadAndShapeQualities)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
