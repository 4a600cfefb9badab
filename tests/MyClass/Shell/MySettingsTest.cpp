/*
 * Checks the region, language and date locale that MySettings derives from a device's language
 * tag.
 */
#include "MyClass/Shell/MySettings.h"

#include "support/TestDevice.h"

#include <gmock/gmock.h>

using MyClass::MySettings;

TEST(MySettings, DerivesItsCodesFromTheLanguageTag) {
    // The tag, then region, language and date locale.
    const std::vector<QStringList> cases{
        {"en-US", "US", "_EN", "en-US"},      {"ja-JP", "JP", "_JA", "ja-JP"},
        {"fr-CA", "CA-fr", "_FR", "fr-CA"},   {"en-CA", "CA", "_EN", "en-CA"},
        {"nb-NO", "NO", "_NO", "no-NO"},      {"en-GR", "GR", "_EL", "el-GR"},
        {"de-XX", "DEFAULT", "_DE", "en-US"}, {"xx-DE", "DE", "_EN", "en-DE"},
        {"ja", "DEFAULT", "_JA", "en-US"},    {"es-419", "DEFAULT", "_ES", "en-US"},
        {"zh-Hant-TW", "TW", "_ZH", "zh-TW"}, {"fil-PH", "PH", "_PH", "fil-PH"},
        {"kok-IN", "IN", "_EN", "en-IN"},     {"de-u-co-phonebk", "DEFAULT", "_DE", "en-US"},
        {"C", "DEFAULT", "_EN", "en-US"},     {"", "DEFAULT", "_EN", "en-US"}};
    // The region can override the language, as en-GR gives _EL and el-GR. An unknown language does
    // not spoil a known region, so xx-DE keeps DE and takes _EN with en-DE, while a tag without a
    // known region ends at DEFAULT and en-US.
    for (const QStringList& expected : cases) {
        Testing::TestDevice device({.language = expected[0]});
        MySettings::Init();
        const QStringList found{expected[0], MySettings::GetLocale(), MySettings::GetLang(),
                                MySettings::GetDateLocale()};
        EXPECT_EQ(found, expected);
    }
}
