#pragma once

#include <QString>

namespace CONST {

namespace _const {
/// The calendar runs from January of the first year to December of the last.
inline constexpr int FirstYear = 2014;
inline constexpr int YearLimit = 2027;
inline constexpr int MonthLimit = 12;
inline constexpr int NumOfLabels = 6;
/// Below these stage heights there is no room for the logo band and the banner.
inline constexpr int PhoneHeightLimit = 794;
inline constexpr int LandscapeHeightLimit = 466;
} // namespace _const

namespace _text {
inline constexpr QLatin1String PRIVACY_SETTINGS{"PRIVACY SETTINGS"};
inline constexpr QLatin1String FONT{"Noto Color Emoji"};
/// The midnight correction of the month date table.
inline constexpr bool IsDstFixOn = true;
/// The main page's on-screen log.
inline constexpr bool IsDebugInDevice = false;

// Settings of the build: see cmake/Settings.cmake.
extern const QString VERSION;
extern const QString COPYRIGHT;
/// Our site as it is shown, and as a link.
extern const QString URL1;
extern const QString URL2;
/// The app's review page in the store.
extern const QString REVIEW_URL;
extern const QString AD_UNIT_PHONE;
extern const QString AD_UNIT_TABLET;
} // namespace _text

} // namespace CONST
