/*
 * Checks the stamp lists from their regional defaults to their stored form. A test device supplies
 * the language and a new settings dictionary is put into App::Db before the first read. ReadStamps
 * and WriteStamps then work on that dictionary, where a list is kept as joined text beside a
 * string of lengths.
 */
#include "MyRes/StampLists.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyRes;

TEST(StampLists, DefaultsFollowTheRegion) {
    // The tag, then the last emoji stamp and the first text label.
    const std::vector<QStringList> cases{{"fr-CA", "0Gym", "5Fermé"},
                                         {"en-CA", "0Yoga", "1Birthday"},
                                         {"zh-HK", "0瑜伽", "5最後期限"},
                                         {"de-DE", "0Yoga", "5Geschlossen"}};
    for (const QStringList& expected : cases) {
        Testing::TestDevice device({.language = expected[0]});
        MyClass::SettingsDictionary settings;
        // Db is set to the address of a local, so each round must set it again before reading.
        MyClass::App::Db = &settings;
        EXPECT_EQ((QStringList{expected[0], ReadStamps(StampList::Emoji).last(),
                               ReadStamps(StampList::Text).first()}),
                  expected);
        EXPECT_EQ(settings.get("textLabelValue_list"), _pref::GetTextLabel(false));
    }
}

TEST(StampLists, AreStoredByUtf16LengthsWithEveryFavouriteSlot) {
    Testing::TestDevice device;
    MyClass::SettingsDictionary settings;
    MyClass::App::Db = &settings;
    EXPECT_EQ(_pref::GetEmojiLabel(true), QString("3,").repeated(10) + "4,7,5,");

    QStringList favourites = ReadStamps(StampList::FavEmoji);
    favourites[2] = "0😀,";
    WriteStamps(StampList::FavEmoji, favourites);
    // The digit, the two UTF-16 units of the emoji and the comma make 4, so a comma inside a stamp
    // does not split it.
    EXPECT_EQ(settings.get("favEmojiLabelIndex_list"), "0,0,4,0,0,0,0,");
    EXPECT_EQ(ReadStamps(StampList::FavEmoji), favourites);
    EXPECT_EQ(ReadStamps(StampList::FavText).size(), 14);

    WriteStamps(StampList::Text, {});
    EXPECT_EQ(ReadStamps(StampList::Text), QStringList());
}

TEST(StampLists, ADamagedIndexStaysWithinTheValue) {
    // Length 2 takes "0a", x and -5 take nothing, the huge length takes the remaining "1bc", and 3
    // finds nothing left. The final 1 has no comma after it and gives no entry.
    EXPECT_EQ(UnpackStamps({"2,x,-5,2147483647,3,1", "0a1bc"}), (QStringList{"0a", "", "", "1bc", ""}));
}
