#pragma once

#include "Platform/Display/Color.h"

#include <QString>

namespace Platform {

enum class Align { Left, Center, Right };

/// Emoji are in colour in every family. An empty family, "_sans" and "Noto Color Emoji" all mean the
/// system's sans; "_serif" and "_typewriter" its serif and its fixed-width font.
struct TextStyle {
    QString family = {};
    /// In pixels.
    double size = 12;
    Rgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Left;
    /// Extra pixels between lines.
    double leading = 0;

    // The same for every script, so that a line does not jump when an emoji or a kanji joins it.
    double ascent() const { return size * 0.98; }
    double descent() const { return size * 0.27; }
    double lineHeight() const { return ascent() + descent(); }

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
