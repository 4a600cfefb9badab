#pragma once

#include "Managers/Almanac/AlmanacLoaders.h"
#include "Platform/Display/BitmapData.h"

namespace MyClass {

struct AlmanacMonth {
    int year = 0;
    int month = 0;
    QString region;
    int gridSize = 0;
};

/// The tables of one region and year. Any of them may be null.
struct AlmanacTables {
    Managers::DataKoyomi::List events;
    Managers::DataLuna::List lunar;
    Managers::DataHijri::List hijri;
    Managers::DataPasar::List marketDays;
    Managers::DataRokuyou::List rokuyou;
    Managers::DataSpriteMap::Map sprites;
};

/// Blends a tile of the sheet onto the layer for every entry of the month; nothing without a sprite map.
void drawAlmanac(const Platform::BitmapData& layer, const Platform::BitmapData& sheet,
                 const AlmanacMonth& month, const AlmanacTables& tables);

} // namespace MyClass
