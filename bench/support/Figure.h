#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Bench {

/// One line of the table. Its target holds for the median; the first and the worst sample are shown too.
struct Figure {
    QString name;
    std::optional<double> target;
    QString unit = "ms";
};

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    /// Adds the milliseconds that the action takes.
    void time(const std::function<void()>& action);

    const std::vector<double>& values() const { return values_; }
    double median() const;

private:
    std::vector<double> values_;
};

/// Registers a figure with Google Benchmark.
void measure(const Figure& figure, std::function<void(Samples&)> takeSamples);
/// Ends the measurement, and fails the run, when the app has not done what is being timed.
void require(bool condition, const char* what);

// In the order of the table.
void addExecutableFigures();
void addMonthFigures();
void addSceneFigures();
void addFrameFigures();
void addInkFigures();
void addStampFigures();

} // namespace Bench
