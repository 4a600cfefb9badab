#pragma once

#include <QStringList>

// Header-only, because the picture painter reads these lists too and links nothing of the app.
namespace MyRes {

// The region and language codes, and the lists that switch calendar features on.
struct _locales {
    // "CA" stands twice. "DEFAULT", the region of every other device, is not listed.
    static inline const QStringList Regions{
        "GB", "US", "JP", "TH", "TW", "FR", "BR", "DE", "HK", "CN", "KR", "MX",    "ES", "IT",
        "RU", "PL", "ID", "VN", "HU", "UA", "CA", "AU", "SG", "MY", "CA", "CA-fr", "IN", "GR",
        "TR", "NO", "FI", "SE", "AT", "NL", "PH", "NZ", "CO", "AR", "CL", "PE",    "CR", "VE",
        "UY", "PY", "PA", "PT", "CH", "CZ", "RO", "SK", "DK", "IE", "BE"};
    static inline const QStringList Languages{"_EN", "_JA", "_TH", "_ZH", "_FR", "_DE", "_PT", "_KO",
                                              "_MX", "_ES", "_IT", "_RU", "_PL", "_ID", "_VI", "_HU",
                                              "_UK", "_MS", "_EL", "_TR", "_NO", "_FI", "_SE", "_NL",
                                              "_PH", "_CZ", "_RO", "_SK", "_DK"};

    // The badge shows the era year.
    static inline const QStringList DrawGengou{"JP", "TH", "TW"};
    static inline const QStringList DrawLuna{"TW", "HK", "CN", "KR", "VN", "ID", "SG", "MY", "AT"};
    // Language codes: the badge names the month in that language instead of English.
    static inline const QStringList DrawMonthLang{"_FR", "_DE", "_KO", "_MX", "_ES", "_IT", "_RU", "_PL",
                                                  "_ID", "_VI", "_HU", "_UK", "_MS", "_EL", "_TR", "_NO",
                                                  "_FI", "_SE", "_NL", "_PH", "_CZ", "_RO", "_SK", "_DK"};
    static inline const QStringList DrawSaints{"FR", "HU"};
    // The leap day moves names, so that a leap year's February has a saints sheet of its own.
    static inline const QStringList LeapDaySaints{"HU"};
    static inline const QStringList DrawHijri{"ID", "SG", "MY"};
    // Moon phases stand under the date.
    static inline const QStringList DrawMoon{"JP", "TW", "HK", "CN", "GB", "FR", "DE", "IT", "ES",
                                             "KR", "VN", "ID", "US", "BR", "SG", "MY", "CA", "CA-fr",
                                             "AU", "IN", "MX", "UA", "PL", "NO", "SE", "AT", "NZ",
                                             "AR", "HU", "VE", "PA", "PT", "DK"};
    // The month has an almanac layer.
    static inline const QStringList DrawEventAsync{"JP", "TW",    "TH", "HK", "CN", "GB", "FR", "DE", "IT",
                                                   "ES", "KR",    "VN", "ID", "HU", "US", "BR", "SG", "MY",
                                                   "CA", "CA-fr", "AU", "IN", "MX", "UA", "PL", "NO", "SE",
                                                   "AT", "NZ",    "AR", "HU", "VE", "PA", "PT", "DK"};
    static inline const QStringList MondayFirstLocales{"FR", "CN", "HU", "UA", "PL", "RU", "VN", "TR",
                                                       "FI", "NO", "SE", "AT", "NL", "PA", "PT", "CH",
                                                       "CZ", "RO", "SK", "DK", "IE", "BE", "GR", "CL"};
    // The colour of column 5, which is Saturday in a Monday-first week.
    static inline const QStringList Col5Red{"CN", "HU", "UA", "PL", "RU", "TR", "GR"};
    static inline const QStringList Col5Blue{"FR", "VN", "FI", "NO", "SE", "AT", "NL", "PA",
                                             "PT", "CH", "CZ", "RO", "SK", "DK", "IE", "BE"};
    // Holiday names are set in two or three rows instead of one.
    static inline const QStringList Holiday2Rows{"UA", "PL", "TR", "NL", "PH", "CO", "PE", "VE",
                                                 "UY", "PY", "PA", "PT", "CH", "DK", "IE", "BE",
                                                 "ES", "HU", "MX", "SE", "CR", "ID"};
    static inline const QStringList Holiday3Rows{"CZ", "RO", "SK", "TH", "AR", "CL", "MY"};
    // Regions that borrow another region's weekday heads and show no names of their own.
    static inline const QStringList MemorialDaysWithoutText{};
};

} // namespace MyRes
