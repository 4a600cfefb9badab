#pragma once

#include "Platform/Storage/Sql.h"

#include <QDateTime>
#include <QHash>

#include <array>

namespace MyScene::StatPanel {

enum class Unit { Month, Week, Day };

/// A period that the user can choose.
struct PeriodChoice {
    QLatin1String text;
    Unit unit;
    int length;
    /// Buckets from one x label to the next.
    int tick;
};

/// The setting "periodIdx" is an index into this.
inline constexpr std::array<PeriodChoice, 9> Periods{{{QLatin1String("36 M"), Unit::Month, 36, 12},
                                                      {QLatin1String("24 M"), Unit::Month, 24, 12},
                                                      {QLatin1String("12 M"), Unit::Month, 12, 1},
                                                      {QLatin1String("48 W"), Unit::Week, 48, 4},
                                                      {QLatin1String("24 W"), Unit::Week, 24, 4},
                                                      {QLatin1String("12 W"), Unit::Week, 12, 1},
                                                      {QLatin1String("90 D"), Unit::Day, 90, 15},
                                                      {QLatin1String("60 D"), Unit::Day, 60, 5},
                                                      {QLatin1String("30 D"), Unit::Day, 30, 1}}};

/// Both ends count.
struct D_Period {
    QDateTime begin;
    QDateTime end;
    Unit unit = Unit::Month;
};

/// N months end with the current one; N weeks or days come before the current one, which counts too.
D_Period calcPeriod(const PeriodChoice& choice, const QDateTime& now, bool mondayFirst);

/// One row for each month or day that has colour labels. A label that is off counts as 0.
Platform::SqlStatement countStatement(const D_Period& period, const std::vector<bool>& labelsOn);

/// A period cut into the buckets of the x axis.
struct TimeMap {
    Unit unit = Unit::Month;
    /// By the "month" column of the count statement's rows.
    QHash<QString, int> bucketOf;
    /// The first day of each bucket.
    std::vector<QDate> starts;
};

TimeMap createTimeMap(const D_Period& period);

/// For each label, a value for each bucket.
using Counts = std::vector<std::vector<double>>;

Counts countsOf(const std::vector<Platform::SqlRow>& rows, const TimeMap& map);
Counts runningTotals(Counts counts);
int calcMaxY(const Counts& counts);

struct YAxis {
    int maximum = 0;
    int tick = 0;

    bool operator==(const YAxis&) const = default;
};

/// Rounds up to one significant digit, and to 10 at least.
YAxis calcYAxis(int maxY);

/// One text for every `tick` buckets. Month and year come on further lines, where they change.
QStringList axisLabels(const TimeMap& map, int tick);

} // namespace MyScene::StatPanel
