/*
 * Loads almanac tables from XML and keeps them in state from `perRun`, separate for each kind of
 * table. A load either answers from that state or reads the file, then stores the result and
 * dispatches an event; listeners fetch the data with `getXmlData` or `getData`. The event is the
 * same on failure, so register with `events()` before loading and check what comes back.
 */
#include "Managers/Almanac/AlmanacLoaders.h"

#include "Managers/Almanac/Tables.h"
#include "MyRes/Locales.h"
#include "Platform/Core/Run.h"

using namespace MyDataClass;
using namespace Platform;

namespace Managers {
namespace {

// The table's path up to the year; empty for a region that has no such table.
QString stemOf(YearTable table, const QString& region) {
    using MyRes::_locales;
    switch (table) {
    case YearTable::Koyomi: return "Koyomi/" + region + "_Koyomi";
    case YearTable::Luna: return _locales::DrawLuna.contains(region) ? "Luna/" + region + "_Luna" : QString();
    case YearTable::Hijri:
        return _locales::DrawHijri.contains(region) ? "Luna/" + region + "_Luna_Hijri" : QString();
    case YearTable::Pasar:
        return region == u"ID" ? "Rokuyou/ID_Pasar" : region == u"VN" ? "Rokuyou/VN_Koudou" : "";
    case YearTable::Rokuyou: return region == u"JP" ? "Rokuyou/Rokuyou" : "";
    }
    return {};
}

template <class Record>
std::vector<Record> recordsOf(const XmlElement& root) {
    std::vector<Record> records;
    records.reserve(root.children.size());
    for (const XmlElement& row : root.children) {
        Record& record = records.emplace_back();
        record.Year = numberOf(row, u"year");
        record.Month = numberOf(row, u"month");
        record.Day = numberOf(row, u"day");
        record.ID = row.attribute(u"id");
        // Records without these fields would not compile if this were a plain `if`.
        if constexpr (std::is_same_v<Record, KoyomiData>) {
            record.Tag = row.attribute(u"tag");
            record.Shift = numberOf(row, u"shift");
        }
    }
    return records;
}

DataSpriteMap::Map spriteMapOf(const XmlElement& root) {
    auto map = std::make_shared<QHash<QString, int>>();
    for (const XmlElement& row : root.children) {
        const MapData entry{row.attribute(u"tag"), row.attribute(u"id"), numberOf(row, u"index")};
        // A later row with the same ID replaces the earlier one.
        map->insert(entry.ID, entry.Index);
    }
    return map;
}

struct SpriteMapState : EventDispatcher {
    DataSpriteMap::Map map;
};

} // namespace

template <YearTable Table, class Record>
struct YearLoader<Table, Record>::State : EventDispatcher {
    QHash<QString, List> files;
    List result;

    // The result is set first, because listeners read it through `getXmlData` during the event.
    void answer(List list) {
        result = std::move(list);
        dispatch(XML_LOADED);
    }
};

template <YearTable Table, class Record>
EventDispatcher& YearLoader<Table, Record>::events() {
    return perRun<State>();
}

template <YearTable Table, class Record>
void YearLoader<Table, Record>::LoadXmlAsync(int year, const QString& region) {
    auto& state = perRun<State>();
    const QString stem = stemOf(Table, region);
    const QString path = stem + QString::number(year) + ".xml";
    // A region without this table gets a null list, and a year already read gets its stored one;
    // both answer before this function returns.
    if (stem.isEmpty() || state.files.contains(path)) {
        state.answer(state.files.value(path));
        return;
    }
    loadTable(path, &state, [&state, path](const XmlElement* root) {
        // A missing Koyomi file is stored as an empty list, so it is not requested again. Other
        // tables store nothing, answer null and try the file again next time.
        if (root || Table == YearTable::Koyomi) {
            auto records = root ? recordsOf<Record>(*root) : std::vector<Record>();
            state.files.insert(path, std::make_shared<const std::vector<Record>>(std::move(records)));
        }
        state.answer(state.files.value(path));
    });
}

template <YearTable Table, class Record>
auto YearLoader<Table, Record>::getXmlData() -> List {
    return perRun<State>().result;
}

template <YearTable Table, class Record>
void YearLoader<Table, Record>::Clear() {
    perRun<State>().files.clear();
    perRun<State>().result.reset();
}

// The templates are defined in this source file, so a new table or record type needs its own line
// here to link.
template class YearLoader<YearTable::Koyomi, KoyomiData>;
template class YearLoader<YearTable::Luna, LunaData>;
template class YearLoader<YearTable::Hijri, LunaData>;
template class YearLoader<YearTable::Pasar, PasarData>;
template class YearLoader<YearTable::Rokuyou, RokuyouData>;

EventDispatcher& DataSpriteMap::events() {
    return perRun<SpriteMapState>();
}

void DataSpriteMap::LoadAsync(const QString& region) {
    auto& state = perRun<SpriteMapState>();
    // The map is not kept by region: call `Clear` before loading another region's, or the first
    // one is answered again.
    if (state.map) {
        state.dispatch(LOADED);
        return;
    }
    loadTable("Koyomi_MAP/" + region + "_Koyomi_MAP.xml", &state, [&state](const XmlElement* root) {
        // On failure the map stays null, so the next call tries the file again.
        if (root)
            state.map = spriteMapOf(*root);
        state.dispatch(LOADED);
    });
}

DataSpriteMap::Map DataSpriteMap::getData() {
    return perRun<SpriteMapState>().map;
}

void DataSpriteMap::Clear() {
    perRun<SpriteMapState>().map.reset();
}

} // namespace Managers
