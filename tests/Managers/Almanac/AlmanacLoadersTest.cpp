/*
 * Checks how the almanac loaders read their XML tables, keep them and answer when there is nothing
 * to read. The loads are asynchronous, so each test waits for the loader's event and then fetches
 * the result, which the loader holds until `Clear`. An absent result is null and differs from an
 * empty list.
 */
#include "Managers/Almanac/AlmanacLoaders.h"
#include "support/MonthDevice.h"

using namespace Managers;
using namespace Testing;

namespace {

template <class Loader>
typename Loader::List load(MonthDevice& device, int year, const QString& region) {
    device.await(Loader::events(), Loader::XML_LOADED, [&] { Loader::LoadXmlAsync(year, region); });
    return Loader::getXmlData();
}

} // namespace

TEST(AlmanacLoaders, ReadAFileOnceUntilCleared) {
    MonthDevice device;
    // The byte order mark, the comment and the leading zeros must do no harm, and a `<data/>`
    // without attributes still counts as a row, with the year 0.
    device.addFile("Data/Xml/Koyomi/JP_Koyomi2025.xml",
                   "\xEF\xBB\xBF<?xml version='1.0'?><Koyomi><!-- note -->"
                   "<data year='2025' month='02' day='08' shift='1' tag='雑節' id='▼節分'/><data/></Koyomi>");
    const auto list = load<DataKoyomi>(device, 2025, "JP");
    ASSERT_EQ(list->size(), 2U);
    const auto& first = list->front();
    EXPECT_EQ(std::tuple(first.Year, first.Month, first.Day, first.Shift), std::tuple(2025, 2, 8, 1));
    EXPECT_EQ(first.Tag + first.ID, "雑節▼節分");
    EXPECT_EQ(list->back().Year, 0);

    // Compares the handles and not the rows: the same list comes back until `Clear`, then a new
    // one.
    EXPECT_EQ(load<DataKoyomi>(device, 2025, "JP"), list);
    DataKoyomi::Clear();
    EXPECT_NE(load<DataKoyomi>(device, 2025, "JP"), list);
}

TEST(AlmanacLoaders, AnswerForUnservedMissingAndBrokenTables) {
    MonthDevice device;
    device.addTable("Luna/TH_Luna2015.xml", row({2015, 1, 1}, "02"));
    device.addFile("Data/Xml/Luna/KR_Luna2021.xml", "<Luna><data year='2021'/>");

    EXPECT_FALSE(load<DataLuna>(device, 2015, "TH"));
    EXPECT_FALSE(load<DataLuna>(device, 2021, "KR"));
    EXPECT_TRUE(load<DataKoyomi>(device, 2021, "CA")->empty());

    device.addTable("Luna/KR_Luna2021.xml", row({2021, 1, 1}, "18"));
    // The failed load was not kept, so the repaired table is read without a `Clear`.
    EXPECT_TRUE(load<DataLuna>(device, 2021, "KR"));
    EXPECT_FALSE(load<DataLuna>(device, 2022, "KR"));
}

TEST(AlmanacLoaders, HoldOneSpriteMapInWhichTheLaterRowWins) {
    MonthDevice device;
    device.addTable("Koyomi_MAP/JP_Koyomi_MAP.xml", "<data id='a' index='1'/><data id='a' index='07'/>");
    const auto loadMap = [&](const QString& region) {
        device.await(DataSpriteMap::events(), DataSpriteMap::LOADED,
                     [&] { DataSpriteMap::LoadAsync(region); });
        return DataSpriteMap::getData();
    };
    EXPECT_FALSE(loadMap("CA"));
    EXPECT_EQ(loadMap("JP")->value("a"), 7);
    // The map loaded for JP is still held and is given for CA as well, which had none before.
    EXPECT_TRUE(loadMap("CA"));
    DataSpriteMap::Clear();
    EXPECT_FALSE(loadMap("CA"));
}
