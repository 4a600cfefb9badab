#pragma once

#include "MyDataClass/Almanac/Records.h"
#include "Platform/Core/Events.h"

#include <QHash>

/// The loaders of the almanac tables. Each takes one request at a time and answers it exactly once: before
/// the call returns when nothing has to be read.
namespace Managers {

enum class YearTable { Koyomi, Luna, Hijri, Pasar, Rokuyou };

/// Reads one kind of table, a file for each region and year, and keeps what it has read.
template <YearTable Table, class Record>
class YearLoader {
public:
    using List = std::shared_ptr<const std::vector<Record>>;

    static constexpr Platform::EventType<> XML_LOADED{"xmlLoaded"};
    static Platform::EventDispatcher& events();

    static void LoadXmlAsync(int year, const QString& region);
    /// The rows of the last request; null when the region or the year has no such table. A missing table
    /// of events is an empty list instead.
    static List getXmlData();
    static void Clear();

private:
    struct State;
};

using DataKoyomi = YearLoader<YearTable::Koyomi, MyDataClass::KoyomiData>;
using DataLuna = YearLoader<YearTable::Luna, MyDataClass::LunaData>;
using DataHijri = YearLoader<YearTable::Hijri, MyDataClass::LunaData>;
using DataPasar = YearLoader<YearTable::Pasar, MyDataClass::PasarData>;
using DataRokuyou = YearLoader<YearTable::Rokuyou, MyDataClass::RokuyouData>;

/// Which tile of the almanac sheet shows an entry. One map is held, as a run has one region.
class DataSpriteMap {
public:
    using Map = std::shared_ptr<const QHash<QString, int>>;

    static constexpr Platform::EventType<> LOADED{"loaded"};
    static Platform::EventDispatcher& events();

    static void LoadAsync(const QString& region);
    /// Null until a map has been read.
    static Map getData();
    static void Clear();
};

} // namespace Managers
