#pragma once

#include <QPainterPath>
#include <QString>

namespace Painter {

enum class Face { Sans, SansBold, Serif, SerifBold };

struct TextStyle {
    double size = 12; // the em in pixels
    Face face = Face::Sans;
    QString language = "en"; // a BCP 47 tag; it chooses the variant of Han characters
    // Left, right or centred, and top, bottom or centred.
    Qt::Alignment align = Qt::AlignCenter;
    int maxLines = 1;
    double lineHeight = 0; // with more than one line
    double tracking = 0;   // extra space between letters, in ems
};

// The outline of a text inside `box`. A text that is too long is wrapped, then condensed, then made
// smaller; it is never clipped. Baselines and letter heights fall on whole pixels. Fails on a character
// that the fonts lack.
QPainterPath typeset(const QString& text, const QRectF& box, const TextStyle& style);

// The size of the small print in a day cell, whose rows are s/6 high. Small cells get relatively larger
// letters to stay legible, and large cells more air.
double smallPrintSize(int s);

} // namespace Painter
