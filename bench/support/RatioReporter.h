#pragma once
// The console report of a bench run, followed by the ratios between its entries and the bound
// each ratio is held to.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    // Keeps each entry's time per iteration by its registered name: the median of its
    // repetitions when it has them, else its one run's mean.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& name = run.run_name.function_name;
            if (!median && m_fromMedian.count(name)) continue;
            if (median) m_fromMedian.insert(name);
            m_seconds[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration of an entry by its registered name; 0 when it did not run.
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
    std::set<std::string> m_fromMedian;
};

}  // namespace benchsupport
