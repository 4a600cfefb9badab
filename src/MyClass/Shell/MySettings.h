#pragma once

#include <QStringList>

namespace MyClass {

/// The region and the language of this run, derived from the device's first preferred language.
struct MySettings {
    MySettings() = delete;

    /// Reading a code before this call derives the codes too.
    static void Init();

    /// One of `GetMyLocales`, or "DEFAULT".
    static QString GetLocale();
    /// One of `GetMyLangs`, such as "_EN". These name our sheets and texts; they are no language tags.
    static QString GetLang();
    static const QStringList& GetMyLocales();
    static const QStringList& GetMyLangs();
    /// A language tag for formatting dates.
    static QString GetDateLocale();
    /// Changes nothing: the region always follows the device.
    static void SetLocale(unsigned /*regionNumber*/) {}

    static bool IsAdEnabled;
};

} // namespace MyClass
