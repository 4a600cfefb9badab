/*
 * Registers timed measurements with Google Benchmark and prints them as a table. The add functions
 * called by main queue the measurements through measure; RunSpecifiedBenchmarks then runs them,
 * report turns the samples into named counters, and Table looks those counters up again by the
 * same names. A run without a "median" counter counts as failed and decides the exit code.
 */
#include "support/Figure.h"

#include "support/TestDevice.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Bench {
namespace {

void report(benchmark::State& state, const Figure& figure, const Samples& samples) {
    const std::vector<double>& values = samples.values();
    require(!values.empty(), "there are samples");
    state.SetLabel(figure.unit.toStdString());
    state.counters["median"] = samples.median();
    // A single sample would only repeat the median, so the other two columns stay blank.
    if (values.size() > 1) {
        state.counters["first"] = values.front();
        state.counters["worst"] = *std::max_element(values.begin(), values.end());
    }
    if (figure.target)
        state.counters["target"] = *figure.target;
}

/// Prints the lines under the heading of scripts/bench.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::printf("%-66s", run.run_name.function_name.c_str());
            if (run.counters.contains("median"))
                printValues(run);
            else
                std::printf("FAILED\n");
            // Once set it stays set, so one failed run is enough for main to return EXIT_FAILURE.
            failed = failed || !run.counters.contains("median");
        }
    }

    bool failed = false;

private:
    static void printValues(const Run& run) {
        for (const char* column : {"first", "median", "worst", "target"}) {
            // Two decimals below 3, one from there on: 2.5 prints as 2.50 and 16.67 as 16.7.
            if (const auto value = run.counters.find(column); value != run.counters.end())
                std::printf("%8.*f", value->second < 3 ? 2 : 1, value->second.value);
            else
                std::printf("%8s", "");
        }
        std::printf(" %-6s%s\n", run.report_label.c_str(), verdict(run.counters));
    }

    static const char* verdict(const benchmark::UserCounters& counters) {
        if (!counters.contains("target"))
            return "";
        const auto isOver = [&](const char* column) {
            return counters.contains(column) && counters.at(column) > counters.at("target");
        };
        // The order ranks the verdicts. With a target of 16, a median of 12, a first of 20 and a
        // worst of 30, the first sample is the one named.
        if (isOver("median"))
            return "MISSED";
        if (isOver("first"))
            return "met, not by the first";
        return isOver("worst") ? "met, not by the worst" : "met";
    }
};

} // namespace

void Samples::time(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

double Samples::median() const {
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    // An even count takes the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return sorted.at(sorted.size() / 2);
}

void measure(const Figure& figure, std::function<void(Samples&)> takeSamples) {
    // The lambda owns copies because it runs long after measure has returned.
    const auto run = [figure, takeSamples = std::move(takeSamples)](benchmark::State& state) {
        try {
            Samples samples;
            for ([[maybe_unused]] auto once : state)
                takeSamples(samples);
            report(state, figure, samples);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            // Leaves the run without a median, which is what Table reports as FAILED.
            state.SkipWithError(error.what());
        }
    };
    // One iteration, so that takeSamples alone decides how many samples there are.
    benchmark::RegisterBenchmark(qPrintable(figure.name), run)->Iterations(1);
}

void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("Expected that ") + what);
}

} // namespace Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bench::addExecutableFigures();
    Bench::addMonthFigures();
    Bench::addSceneFigures();
    Bench::addFrameFigures();
    Bench::addInkFigures();
    Bench::addStampFigures();
    Bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    Testing::stopQt();
    return table.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
