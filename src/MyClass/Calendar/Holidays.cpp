/*
 * Reads holiday tables and keeps one list per year for all calendars of the run. Callers ask
 * ofYear first and call load when it gives null; once the answer arrives, ofYear gives the list.
 */
#include "MyClass/Calendar/Holidays.h"

#include "Managers/Almanac/Tables.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

#include <map>
#include <set>

using namespace Platform;

namespace MyClass {
namespace {

// Earlier years have one file for all regions.
constexpr int FirstYearOfRegionFiles = 2021;

// The key is the year alone, so a year already held keeps its list whatever region a later load
// names.
struct HolidayCache : Object {
    std::map<int, Holidays::List> memorialdayDict;
    std::set<int> beingRead;
};

QString pathOf(int year, const QString& region) {
    if (year < FirstYearOfRegionFiles)
        return "Holiday/" + Holidays::fileNameOf(year);
    // Year 2021 and region TW give Holiday/2021/TW_2021.xml.
    return QString("Holiday/%1/%2_%1.xml").arg(QString::number(year), region);
}

void appendRows(Holidays::List& list, const XmlElement& section) {
    using Managers::numberOf;
    for (const XmlElement* row : section.childrenNamed(u"data")) {
        list.push_back({numberOf(*row, u"year"), numberOf(*row, u"month"), numberOf(*row, u"day"),
                        numberOf(*row, u"id")});
    }
}

Holidays::List listOf(const XmlElement& root, int year, const QString& region) {
    Holidays::List list;
    // A region's own file has its rows directly under the root, while the shared file groups them
    // in sections by locale.
    if (year >= FirstYearOfRegionFiles) {
        appendRows(list, root);
        return list;
    }
    for (const XmlElement* section : root.childrenNamed(u"HOLIDAY_DATA")) {
        if (section->attribute(u"locale") == region)
            appendRows(list, *section);
    }
    return list;
}

} // namespace

const Holidays::List* Holidays::ofYear(int year) {
    const auto& years = perRun<HolidayCache>().memorialdayDict;
    const auto found = years.find(year);
    return found == years.end() ? nullptr : &found->second;
}

void Holidays::load(int year, const QString& region, const Object* owner, std::function<void()> answer) {
    auto& cache = perRun<HolidayCache>();
    // The insertion fails while the year is being read, so a second caller starts no second
    // reading and just queues its answer.
    if (!ofYear(year) && cache.beingRead.insert(year).second) {
        Managers::loadTable(pathOf(year, region), &cache, [&cache, year, region](const XmlElement* root) {
            cache.beingRead.erase(year);
            // A table that could not be had is stored as an empty list, which keeps ofYear from
            // returning null and callers from asking again.
            cache.memorialdayDict[year] = root ? listOf(*root, year, region) : List();
        });
    }
    // The queue is first in, first out, so one reading serves all twelve months of a year overview.
    post(owner, std::move(answer));
}

void Holidays::clear() {
    perRun<HolidayCache>().memorialdayDict.clear();
}

QString Holidays::fileNameOf(int year) {
    return QString("Holiday_%1.xml").arg(year);
}

int Holidays::yearOf(const QString& fileName) {
    // Takes what lies between the last underscore and the next dot: Holiday_2019.xml gives 2019.
    return toInt(fileName.section(u'_', -1).section(u'.', 0, 0));
}

} // namespace MyClass
