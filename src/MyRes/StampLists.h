#pragma once

#include <QStringList>

/// A stamp is a text whose first unit is its colour code, a hexadecimal index into the palette "Basic6".
namespace MyRes {

/// A list as the settings hold it: each stamp's length in UTF-16 units followed by a comma, and all the
/// stamps in a row.
struct PackedStamps {
    QString index;
    QString value;
};

PackedStamps PackStamps(const QStringList& stamps);
QStringList UnpackStamps(const PackedStamps& packed);

enum class StampList { Emoji, Text, FavEmoji, FavText };

/// The most that the emoji and the text list hold.
inline constexpr int MaxStamps = 35;

/// From `App::Db`, where an absent list is first given its default. The favourites always come with all
/// their slots (7 emoji, 14 texts), an unused one being empty.
QStringList ReadStamps(StampList list);
void WriteStamps(StampList list, const QStringList& stamps);

/// The lists with which the user's region starts, packed: the index text or the value text.
namespace _pref {
QString GetEmojiLabel(bool isIndex);
QString GetTextLabel(bool isIndex);
} // namespace _pref

} // namespace MyRes
