/*
 * Turns a choice of period into a database query and its rows into figures for a chart, without
 * running the query or drawing. The same D_Period has to feed both the statement and the TimeMap,
 * because rows find their bucket by matching the "month" text with the map's keys. From the
 * resulting counts, optionally summed up, come the scale of the y axis and the texts of the x
 * axis. The functions keep no state between calls.
 */
#include "MyScene/StatPanel/Counting.h"

#include "CONST/Const.h"
#include "MyClass/Storage/DateTable.h"
#include "Platform/Core/Dates.h"
#include "Platform/Core/Numbers.h"

#include <numeric>

using namespace Platform;
using CONST::_const::NumOfLabels;

namespace MyScene::StatPanel {

namespace {

// Both the statement and the reading of its rows take the column name from here, so the two can't
// drift apart.
QString columnOf(int label) {
    return "label_" + QString::number(label);
}

/// As the count statement writes it: "2017-05" or "2017-05-09".
QString keyOf(QDate date, Unit unit) {
    const QString day = date.toString(Qt::ISODate);
    return unit == Unit::Month ? day.chopped(3) : day;
}

} // namespace

D_Period calcPeriod(const PeriodChoice& choice, const QDateTime& now, bool mondayFirst) {
    const QDate today = now.date();
    if (choice.unit == Unit::Month) {
        // The month can come out as zero or less: 12 months ending in May ask for month 5 - 11 =
        // -6, which localTime has to carry into the year before.
        return {localTime(today.year(), today.month() - (choice.length - 1), 1),
                localTime(today.year(), today.month(), today.daysInMonth()), choice.unit};
    }
    if (choice.unit == Unit::Week) {
        // Qt numbers the days from Monday = 1 to Sunday = 7. A Wednesday is therefore 2 days into
        // a week that starts on Monday and 3 into one that starts on Sunday, where the remainder
        // turns Sunday itself into 0.
        const int placeInWeek = mondayFirst ? today.dayOfWeek() - 1 : today.dayOfWeek() % 7;
        const QDate thisWeek = today.addDays(-placeInWeek);
        return {localTime(thisWeek.addDays(-7LL * choice.length)), localTime(thisWeek.addDays(6), now.time()),
                choice.unit};
    }
    return {localTime(today.addDays(-choice.length)), now, choice.unit};
}

SqlStatement countStatement(const D_Period& period, const std::vector<bool>& labelsOn) {
    QString text = "SELECT Label AS 'label', Count() AS 'count', ";
    // An item's date can stand at 23:00 of the day before the one it is shown on.
    text += period.unit == Unit::Month ? "strftime('%Y-%m',_Date,'+1 hours')"
                                       : "strftime('%Y-%m-%d',_Date,'+1 hours')";
    text += " AS 'month'";
    for (int label = 0; label < NumOfLabels; ++label) {
        // A label that is off still gets its column, so countsOf can read the same columns
        // whatever is switched on. The list needs an entry for each of the NumOfLabels labels.
        text += labelsOn[label] ? u", SUM(CASE WHEN label=%1 THEN 1 ELSE 0 END)"_qs.arg(label) : u", 0"_qs;
        text += " as " + columnOf(label);
    }
    text += " FROM MyData WHERE _Date >= :begin AND _Date <= :end AND label <= 5 AND " +
            isStoredDate("_Date") + " GROUP BY month ORDER BY month";
    // The begin moves back by the lead, or items stored late on the eve of the first day would be
    // missed.
    return {text, {{":begin", period.begin.addMSecs(-MyClass::DayLeadMs)}, {":end", period.end}}};
}

TimeMap createTimeMap(const D_Period& period) {
    TimeMap map{.unit = period.unit};
    const int stepsPerBucket = period.unit == Unit::Week ? 7 : 1;
    const QDate last = period.end.date();
    QDate date = period.begin.date();
    // An invalid date sorts before all others and stays invalid when days are added, so without
    // the check the loop would never end.
    for (int step = 0; date.isValid() && date <= last; ++step) {
        // In weeks each day has its own key, but seven share a bucket: steps 0 to 6 go to bucket
        // 0, step 7 opens bucket 1.
        map.bucketOf.insert(keyOf(date, period.unit), step / stepsPerBucket);
        if (step % stepsPerBucket == 0)
            map.starts.push_back(date);
        date = period.unit == Unit::Month ? date.addMonths(1) : date.addDays(1);
    }
    return map;
}

Counts countsOf(const std::vector<SqlRow>& rows, const TimeMap& map) {
    Counts counts(NumOfLabels, std::vector<double>(map.starts.size()));
    for (const SqlRow& row : rows) {
        const auto found = map.bucketOf.constFind(row[u"month"].toString());
        // The added hour can carry an item from late on the last day into a day that the map
        // doesn't hold; such a row is left out.
        if (found == map.bucketOf.cend())
            continue;
        const int bucket = *found;
        for (int label = 0; label < NumOfLabels; ++label)
            counts[label][bucket] += row[columnOf(label)].toDouble();
    }
    return counts;
}

// Sums each label by itself from the start of the period: 2, 0, 3 becomes 2, 2, 5.
Counts runningTotals(Counts counts) {
    for (auto& values : counts)
        std::partial_sum(values.begin(), values.end(), values.begin());
    return counts;
}

int calcMaxY(const Counts& counts) {
    double largest = 0;
    for (const auto& values : counts) {
        for (const double value : values)
            largest = std::max(largest, value);
    }
    return toInt(largest);
}

YAxis calcYAxis(int maxY) {
    if (maxY < 10)
        return {10, 1};
    int power = 10;
    while (maxY / power >= 10)
        power *= 10;
    // Taking 1 off first keeps exact multiples: 40 stays 40, while 41 becomes 50. From 91 to 99
    // the digit is 10, hence the tenth entry in the tables.
    const int leading = (maxY - 1) / power + 1;

    // By the leading digit, 1 to 10. From three digits on, in hundredths of the power.
    constexpr std::array<int, 10> TwoDigitTicks{5, 5, 5, 10, 10, 10, 10, 20, 15, 25};
    // Each tick divides its maximum evenly. For 250 the digit is 3 and the power 100, giving a
    // maximum of 300 and a tick of 50.
    constexpr std::array<int, 10> LargerTicks{25, 50, 50, 100, 100, 100, 100, 200, 150, 200};
    return {leading * power,
            power == 10 ? TwoDigitTicks[leading - 1] : power / 100 * LargerTicks[leading - 1]};
}

QStringList axisLabels(const TimeMap& map, int tick) {
    QStringList labels;
    int previousMonth = 0;
    for (std::size_t bucket = 0; bucket < map.starts.size(); bucket += tick) {
        const QDate date = map.starts[bucket];
        // Compares with the previous label, not the previous bucket. Starting from 0 makes the
        // first label show its month.
        const bool newMonth = std::exchange(previousMonth, date.month()) != date.month();
        QStringList lines;
        if (map.unit != Unit::Month)
            lines.append(QString::number(date.day()));
        if (map.unit == Unit::Month || newMonth)
            lines.append(QString::number(date.month()));
        if ((map.unit == Unit::Month && tick > 1) || (newMonth && date.month() == 1))
            lines.append(QString::number(date.year()));
        labels.append(lines.join(u'\n'));
    }
    return labels;
}

} // namespace MyScene::StatPanel
