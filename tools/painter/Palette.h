#pragma once

#include <QRgb>

// The inks and papers of the calendar, chosen to sit inside the main page's olive frame.
namespace Painter::Palette {

inline constexpr QRgb Black = 0x3A3833;
inline constexpr QRgb Red = 0xCF3A32;
inline constexpr QRgb Blue = 0x1F6FB5;
inline constexpr QRgb Green = 0x1E8449;
inline constexpr QRgb Grey = 0x5F5B52;
inline constexpr QRgb Olive = 0x928559;
inline constexpr QRgb DarkOlive = 0x6C6038;
inline constexpr QRgb MoonLit = 0xF2BC3B;
inline constexpr QRgb MoonDark = 0x4C5670;

// The dates of the neighbouring months.
inline constexpr QRgb FaintBlack = 0xADA898;
inline constexpr QRgb FaintRed = 0xDDA39B;
inline constexpr QRgb FaintBlue = 0x97B4CE;
inline constexpr QRgb FaintGreen = 0x98BFA0;

inline constexpr QRgb Paper = 0xFFFEF9;
inline constexpr QRgb RedPaper = 0xFEECE8;
inline constexpr QRgb BluePaper = 0xEBF3FB;
inline constexpr QRgb FaintPaper = 0xF4F2EA;
inline constexpr QRgb FaintRedPaper = 0xF6ECE6;
inline constexpr QRgb FaintBluePaper = 0xECEFEF;
inline constexpr QRgb HeaderPaper = 0xEFE9D5;
inline constexpr QRgb GridLine = 0xD8D1B9;

inline constexpr QRgb LogoPink = 0xFF80C0;
inline constexpr QRgb LogoGold = 0xFAA526;

} // namespace Painter::Palette
