#pragma once

#include <QStringList>

#include <vector>

// The texts that go into the sheets; assets/README.md describes the files.
namespace Painter {

struct HolidayName {
    int id = 0;
    QString text;
    QString role;
};

struct HolidayList {
    QString prefix;
    QString region;
    QString language;
    QStringList weekdays;
    std::vector<HolidayName> names;
};

struct AlmanacTile {
    QString block;
    int index = 0;
    QString text;
    QString role;
    Qt::Alignment align;
    double from = 0; // the part of the tile's width that the text may use
    double to = 1;
    bool southern = false;
};

struct AlmanacList {
    QString region;
    QString language;
    std::vector<AlmanacTile> tiles;
};

struct SaintsList {
    QString region;
    QString language;
    std::vector<QStringList> months;
    /// Empty where the February of `months` serves leap years too.
    QStringList leapFebruary;
};

struct NameLists {
    std::vector<HolidayList> holidays;
    std::vector<AlmanacList> almanacs;
    std::vector<SaintsList> saints;
};

NameLists readNameLists(const QString& folder);

} // namespace Painter
