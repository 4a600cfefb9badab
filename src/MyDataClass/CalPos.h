#pragma once

#include <QString>

namespace MyDataClass {

inline constexpr int GridColumns = 7;
inline constexpr int GridRows = 6;
inline constexpr int GridCells = GridColumns * GridRows;

/// A day cell: column `m` (0 to 6) and week row `n` (0 to 5).
struct CalPosMN {
    int m = 0;
    int n = 0;

    static constexpr CalPosMN fromIndex(int index) { return {index % GridColumns, index / GridColumns}; }
    constexpr int index() const { return m + GridColumns * n; }
    constexpr bool isInGrid() const { return m >= 0 && m < GridColumns && n >= 0 && n < GridRows; }
    QString toString() const { return QStringLiteral("m: %1, n: %2").arg(m).arg(n); }
    bool operator==(const CalPosMN&) const = default;
};

/// A point on the month bitmap, whose first row of cells is the weekday header.
struct CalPosXY {
    double X = 0;
    double Y = 0;

    bool operator==(const CalPosXY&) const = default;
};

} // namespace MyDataClass
