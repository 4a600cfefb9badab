/*
 * Derives a region code and a language code from the device's first preferred language tag, and
 * from these a tag for dates. Both codes are worked out together when a Codes object is built; one
 * such object is shared by the getters, and Init overwrites it with a fresh one.
 */
#include "MyClass/Shell/MySettings.h"

#include "MyRes/Locales.h"
#include "Platform/Core/Run.h"
#include "Platform/Device/Device.h"

namespace MyClass {

using MyRes::_locales;

namespace {

// The search starts after the language subtag. ZH-HANT-TW passes over HANT and gives TW; in
// EN-U-CA the single U ends the search and the result is empty.
QString regionSubtag(const QStringList& subtags) {
    // A script may stand before the region; a single letter starts an extension, which holds none.
    for (qsizetype i = 1; i < subtags.size() && subtags[i].size() > 1; ++i) {
        if (subtags[i].size() == 2)
            return subtags[i];
    }
    return {};
}

struct Codes {
    Codes() {
        const QStringList subtags = tag.toUpper().split(u'-');
        if (const QString named = regionSubtag(subtags); _locales::Regions.contains(named))
            region = named;
        // Splitting an empty tag still gives one empty subtag, so first() has something to return
        // even without a preferred language.
        if (const QString named = u'_' + subtags.first(); _locales::Languages.contains(named))
            language = named;

        if (region == u"CA" && language == u"_FR")
            region = "CA-fr";
        else if (region == u"GR")
            language = "_EL";
        else if (QStringList{"NO", "FI", "SE", "PH", "CZ", "DK"}.contains(region))
            language = u'_' + region;
    }

    // Stands before the codes and is set before the constructor's body runs, which splits it.
    QString tag = Platform::preferredLanguages().value(0);
    QString region = "DEFAULT";
    QString language = "_EN";
};

Codes& codes() {
    return Platform::perRun<Codes>();
}

} // namespace

bool MySettings::IsAdEnabled = Platform::firstValue(&IsAdEnabled);

void MySettings::Init() {
    codes() = Codes();
}

QString MySettings::GetLocale() {
    return codes().region;
}

QString MySettings::GetLang() {
    return codes().language;
}

const QStringList& MySettings::GetMyLocales() {
    return _locales::Regions;
}

const QStringList& MySettings::GetMyLangs() {
    return _locales::Languages;
}

QString MySettings::GetDateLocale() {
    const QString region = GetLocale();
    if (region == u"DEFAULT")
        return "en-US";
    if (region == u"CA-fr")
        return "fr-CA";
    // The language code is _PH here, which names no language, so the device's own tag is passed
    // on.
    if (region == u"PH")
        return codes().tag;
    return GetLang().mid(1).toLower() + u'-' + region;
}

} // namespace MyClass
