// Runs every benchmark and, besides the library's own table, prints each
// figure once as "figure NAME VALUE UNIT" for scripts and notes.
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_Tabular) {}  // no colour codes in front of the figure lines
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type == Run::RT_Aggregate) continue;
            std::printf("figure %s %.3f %s\n", r.benchmark_name().c_str(), r.GetAdjustedRealTime(),
                        benchmark::GetTimeUnitString(r.time_unit));
            for (auto& [name, c] : r.counters) std::printf("figure %s/%s %.3f %s\n", r.benchmark_name().c_str(), name.c_str(), c.value, unitOf(name));
        }
        std::fflush(stdout);
    }

private:
    // Counters carry their unit in their name's suffix: "_us", "_ms", "_MB", "_x".
    static const char* unitOf(const std::string& name) {
        for (const char* u : {"us", "ms", "MB", "x"}) {
            std::string suffix = std::string("_") + u;
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) return u;
        }
        return "count";
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
