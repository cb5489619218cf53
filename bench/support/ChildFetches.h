#pragma once
// The loop of a fresh-process fetch child: count fetches, each timed on its own, then one line
// of microseconds per fetch (printed after the last, so printing is never timed). 1 when a fetch
// came out wrong.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace benchsupport {

template <typename Fetch>
int TimeFetches(int count, const std::string& expected, Fetch fetch) {
    std::vector<double> micros;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const std::string result = fetch();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (result != expected) return 1;
    }
    for (const double us : micros) std::printf("%.1f\n", us);
    return 0;
}

}  // namespace benchsupport
