#pragma once

#include "Platform/Text/TextStyle.h"

#include <QFont>
#include <QTextLayout>

namespace Platform {

/// `density` is the number of stage pixels to one of the font's.
QFont fontOf(const TextStyle& style, double density = 1);

/// Gives the emoji clusters of a text, and only them, the colour font. That font as a whole would turn
/// digits into keycaps, and a sans would draw emoji in black and white.
QList<QTextLayout::FormatRange> emojiFormats(const QString& text);

Qt::Alignment alignmentOf(Align align);

} // namespace Platform
