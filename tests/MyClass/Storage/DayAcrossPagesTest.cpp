#include "MyClass/Calendar/MonthCells.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/CalendarMonth.h"
#include "MyClass/Storage/D_FilePath.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Core/Dates.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace MyClass;
using namespace MyDataClass;
using Testing::TestDevice;

namespace {

/// What a page gives a day: where its ink lies and what its items store.
struct DayNames {
    QString inkPath;
    QString itemDate;

    bool operator==(const DayNames&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DayNames& names) {
    return out << names.inkPath.toStdString() << " / " << names.itemDate.toStdString();
}

/// The wall clock of a stored date an hour later, as the statistics read it.
QDate countedDay(const QString& storedDate) {
    return QDateTime::fromString(storedDate, Qt::ISODateWithMs).addSecs(3600).date();
}

} // namespace

class DayAcrossPages : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

// Every day shown on two pages is one day on both: one ink file, one item date, and the same cell found
// again for that date. The month's own cells keep what they always had.
TEST_P(DayAcrossPages, NamesEveryDayAlikeOnEveryPageThatShowsIt) {
    const auto [zone, language] = GetParam();
    const TestDevice device({.language = language, .timeZone = zone, .today = {2026, 6, 10}});
    std::map<QDate, DayNames> seen;
    std::set<QString> ownPaths;
    CalendarMonth month(2014, 1);
    for (App::Cal = &month; month.GetYear() < 2028; month.NextMonth()) {
        const DateTable& table = month.GetDateTable();
        const MonthCells cells(month.GetYear(), month.GetMonth(), MySettings::GetLocale());
        SCOPED_TRACE(testing::Message() << month.GetYear() << '-' << month.GetMonth());
        for (int index = 0; index < GridCells; ++index) {
            const QDate day = table.dayAt(index);
            ASSERT_EQ(day, cells.dateAt(index)) << index;
            const QDateTime itemDate = aUtil::GetItemDateFromMN(CalPosMN::fromIndex(index));
            const DayNames names{D_FilePath::GetInkDayPath(index), Platform::toStoredDate(itemDate)};
            ASSERT_EQ(table.cellOf(Platform::fromStoredDate(names.itemDate)), CalPosMN::fromIndex(index));
            ASSERT_EQ(displayedDay(itemDate), day);
            ASSERT_EQ(countedDay(names.itemDate), day) << names;
            ASSERT_LE(table.itemsFrom(), itemDate);
            ASSERT_GE(table.itemsUntil(), itemDate);
            if (cells.isInMonth(day)) {
                const QString before =
                    aUtil::GetFilepathFromDate(table.at(index), table.isRepeatedDay(index));
                ASSERT_EQ(names.inkPath, device.storagePath("InkData/" + before + ".ink"))
                    << day.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(itemDate, table.at(index));
                ASSERT_TRUE(ownPaths.insert(names.inkPath).second) << names;
            }
            const auto [first, isNew] = seen.emplace(day, names);
            ASSERT_EQ(first->second, names) << day.toString(Qt::ISODate).toStdString();
        }
    }
    for (QDate day(2013, 12, 1); day <= QDate(2028, 1, 31); day = day.addDays(1)) {
        for (const QString& former : aUtil::GetFormerFilepathsOfDay(day))
            EXPECT_FALSE(ownPaths.contains(device.storagePath("InkData/" + former + ".ink")))
                << former.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DayAcrossPages,
                         testing::Combine(testing::Values("America/Mexico_City", "America/Sao_Paulo",
                                                          "Europe/Istanbul", "America/New_York",
                                                          "Europe/London", "Asia/Tokyo", "Australia/Sydney"),
                                          testing::Values("en-US", "fr-FR")));

// Files and items written before must keep their day, whichever year the app ran in: a zone that has
// given up daylight saving builds its earlier months by another rule than it did while it had it.
TEST(DayAcrossPages, KeepsTheOwnNamesOfEarlierMonthsWhateverTheYearOfTheRun) {
    std::map<QDate, std::pair<QString, QDate>> named;
    for (const QDate today : {QDate(2021, 6, 10), QDate(2026, 6, 10)}) {
        const TestDevice device({.timeZone = "America/Mexico_City", .today = today});
        SCOPED_TRACE(today.year());
        EXPECT_EQ(aUtil::IsDstArea(), today.year() == 2021);
        for (QDate day(2014, 1, 1); day.year() < 2020; day = day.addDays(1)) {
            const std::pair names{aUtil::GetFilepathOfDay(day), displayedDay(aUtil::GetDateOfDay(day))};
            const auto [first, isNew] = named.emplace(day, names);
            ASSERT_EQ(first->second, names) << day.toString(Qt::ISODate).toStdString();
        }
    }
}

// Where a neighbouring month's page once put a day's ink under a name that no day of its own month has,
// that name is read with the day. A name that is another day's own stays with that day.
TEST(DayAcrossPages, ReadsTheDayAlsoUnderTheNameThatANeighbouringPageGaveItAlone) {
    const struct {
        const char* zone;
        QDate page;
        QDate day;
        QStringList former;
    } cases[] = {
        // November's page held 31 October at midnight; October's holds it at 23:00 of the 30th.
        {"America/Mexico_City", {2014, 11, 1}, {2014, 10, 31}, {"2014/10/31"}},
        // Its 28th is October's own name for the 29th.
        {"America/Mexico_City", {2014, 11, 1}, {2014, 10, 28}, {}},
        // After a 25-hour 31 October, October's page held 1 November as a second 31 October.
        {"Asia/Amman", {2014, 10, 1}, {2014, 11, 1}, {"2014/10/32"}},
        // November 2019 runs a day late from the 4th, and December's page, Monday first, leads with the 30th.
        {"America/New_York", {2019, 12, 1}, {2019, 11, 30}, {"2019/11/30"}},
        {"America/New_York", {2020, 12, 1}, {2020, 11, 30}, {}},
        {"Asia/Tokyo", {2014, 11, 1}, {2014, 10, 31}, {}},
    };
    for (const auto& [zone, page, day, former] : cases) {
        const TestDevice device({.language = "fr-FR", .timeZone = zone});
        SCOPED_TRACE(testing::Message() << zone << ' ' << day.toString(Qt::ISODate).toStdString());
        CalendarMonth month(page.year(), page.month());
        App::Cal = &month;
        const DateTable& table = month.GetDateTable();
        const int index = table.indexOfDay(day).value();
        EXPECT_EQ(aUtil::GetFormerFilepathsOfDay(day), former);
        EXPECT_EQ(D_FilePath::GetFormerInkDayPaths(index).size(), former.size());
        if (!former.isEmpty()) {
            EXPECT_EQ(aUtil::GetFilepathFromDate(table.at(index), table.isRepeatedDay(index)), former[0]);
        }
    }
}
