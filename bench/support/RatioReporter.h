#pragma once
// The console report of a bench run, followed by the ratios between its entries and the bound
// each ratio is held to.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                m_seconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    // Mean seconds per iteration of an entry; 0 when it did not run.
    double Seconds(const std::string& name) const {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? 0 : found->second;
    }
    // Prints "label: a / b = ratio (bound ...: met|NOT met)"; bound 0 prints no bound.
    void Ratio(const char* label, double numerator, double denominator, double bound) const {
        if (numerator <= 0 && denominator <= 0) return;  // filtered out
        if (numerator <= 0 || denominator <= 0) {
            std::printf("%-44s n/a (an entry did not run)\n", label);
            return;
        }
        const double ratio = numerator / denominator;
        std::printf("%-44s %9.3f ms / %9.3f ms = %5.2fx", label, numerator * 1e3, denominator * 1e3,
                    ratio);
        if (bound > 0)
            std::printf("  (bound %.2fx: %s)", bound, ratio <= bound ? "met" : "NOT met");
        std::printf("\n");
    }

  private:
    std::map<std::string, double> m_seconds;
};

}  // namespace benchsupport
