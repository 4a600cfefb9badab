/*
 * Supplies the default stamps for the current region and converts stamp lists to and from the two
 * strings under which `App::Db` keeps them. One string holds the lengths, the other all stamps run
 * together, so neither can be read without its partner. Reading registers the defaults, fetches
 * both strings and cuts them apart; writing packs the list and replaces both.
 */
#include "MyRes/StampLists.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "Platform/Core/Numbers.h"

namespace MyRes {

using MyClass::App;

namespace {

/// The last row of a table serves every region that no other row names. A device set to French in Canada
/// has the region "CA-fr" and gets France's words; any other language in Canada gives "CA" and the common
/// words, so an English-speaking Canadian never starts with French labels.
struct Regional {
    QStringList regions;
    QStringList stamps;
};

const QStringList CommonEmoji{"😀", "💖", "🐣", "🎂", "💩", "🍓", "🍻", "🍴", "🎥", "🕗"};

const std::vector<Regional> EmojiWords{
    {{"JP"}, {"休", "締切", "ヨガ", "ジム", "合宿"}},
    {{"CN"}, {"关闭", "瑜伽"}},
    {{"TW", "HK"}, {"關閉", "瑜伽"}},
    {{"TH"}, {"ปิด", "ยิม"}},
    {{"FR", "CA-fr"}, {"Yoga", "Gym"}},
    {{"KR"}, {"요가", "짐", "합숙"}},
    {{}, {"Gym", "Report", "Yoga"}},
};

// Each label starts with a digit or "a" ahead of its words, and that character counts towards the
// stored length.
const std::vector<Regional> TextLabels{
    {{"JP"},
     {"0ミーティング", "7海外出張", "1報告会", "2スポーツ大会", "3文化祭", "a合宿", "5カラオケ大会",
      "6さくらの誕生日"}},
    {{"CN"}, {"5最后期限", "0健身房", "3训练营", "a入学考试", "9海外商务旅行"}},
    {{"TW", "HK"}, {"5最後期限", "0健身房", "3訓練營", "a入學考試", "9海外商務旅行"}},
    {{"TH"}, {"5กำหนด", "0โยคะ", "3ค่ายฝึกอบรม", "aสอบเข้า"}},
    {{"FR", "CA-fr"}, {"5Fermé", "0Date limite", "aExamen d'entrée", "9Voyage"}},
    {{"BR", "PT"}, {"5Fechado", "0Prazo", "3Yoga", "7Ginásio", "aGinásio", "9Viagem"}},
    {{"DE"}, {"5Geschlossen", "0Frist", "1Yoga", "3Fitnessraum", "7Trainingslager", "9Test", "aReisen"}},
    {{"KR"}, {"5휴원 일", "0마감 시간", "7입학 시험", "a해외 출장"}},
    {{"ES", "MX"}, {"5Cerrado", "0Plazo", "3Gimnasio", "9Prueba", "aViaje"}},
    {{"IT"}, {"5Chiuso", "0Scadenza", "9Palestra", "3Test", "aViaggio"}},
    {{"RU"}, {"5Закрыт", "0Срок", "3Йога", "7Сборы", "9Тест", "aПутешествия"}},
    {{"PL"}, {"5Zamknięta", "0Termin", "7Siłowni", "9Test", "aPodróży"}},
    {{"ID"}, {"5Ditutup", "0Tenggat waktu", "7Tes", "aPerjalanan"}},
    {{"VN"}, {"5Đóng cửa", "3Deadline", "7Thử nghiệm", "aDu lịch"}},
    {{"HU"}, {"5Zárt", "3Határidő", "7Edzőtábor", "9Teszt", "aUtazási"}},
    {{"UA"}, {"5Закриті", "3Термін", "9Спортзал", "aПодорожі"}},
    {{}, {"1Birthday", "6Vacation", "5EXAM", "7BusinessTrip"}},
};

// The first row that names the region wins. The last row lists no regions, so it is reached only
// through `back()`, which needs a table that is not empty.
QStringList forRegion(const std::vector<Regional>& table) {
    for (const Regional& row : table) {
        if (row.regions.contains(MyClass::MySettings::GetLocale()))
            return row.stamps;
    }
    return table.back().stamps;
}

PackedStamps defaultsOf(StampList list) {
    QStringList stamps;
    if (list == StampList::Text) {
        stamps = forRegion(TextLabels);
    } else if (list == StampList::Emoji) {
        // The emoji tables hold bare content, so the leading character is added here. Region "JP"
        // gets 10 common stamps and 5 words, 15 in all. The two favourites lists match neither
        // branch and pack to two empty strings.
        for (const QString& content : CommonEmoji + forRegion(EmojiWords))
            stamps.append(u'0' + content);
    }
    return PackStamps(stamps);
}

// The prefix "emoji" gives the keys "emojiLabelIndex_list" and "emojiLabelValue_list". Changing a
// prefix would cut users off from the lists they have saved.
struct Stored {
    QString indexKey() const { return keyPrefix + "LabelIndex_list"; }
    QString valueKey() const { return keyPrefix + "LabelValue_list"; }

    QString keyPrefix;
    /// 0 for a list that grows and shrinks.
    int slotCount = 0;
};

Stored storageOf(StampList list) {
    switch (list) {
    case StampList::Emoji: return {"emoji"};
    case StampList::Text: return {"text"};
    case StampList::FavEmoji: return {"favEmoji", 7};
    case StampList::FavText: return {"favText", 14};
    }
    return {};
}

} // namespace

PackedStamps PackStamps(const QStringList& stamps) {
    PackedStamps packed;
    for (const QString& stamp : stamps) {
        // Lengths count UTF-16 units, not visible characters: "0😀" is 3. The stamps "0Gym" and
        // "0Yoga" pack to the index "4,5," and the value "0Gym0Yoga".
        packed.index += QString::number(stamp.size()) + u',';
        packed.value += stamp;
    }
    return packed;
}

QStringList UnpackStamps(const PackedStamps& packed) {
    QStringList lengths = packed.index.split(u',');
    // Every length ends in a comma, so the split leaves an empty piece at the end: "4,5," gives
    // "4", "5" and "". An empty index gives just that piece and so no stamps.
    lengths.removeLast();
    QStringList stamps;
    qsizetype start = 0;
    for (const QString& length : lengths) {
        // A negative length would make `mid` take all the rest, so it is raised to 0. `start`
        // moves on by what was really cut, so it cannot pass the end when a length is too large.
        stamps.append(packed.value.mid(start, std::max(0, Platform::toInt(length))));
        start += stamps.last().size();
    }
    return stamps;
}

QStringList ReadStamps(StampList list) {
    const Stored stored = storageOf(list);
    const PackedStamps defaults = defaultsOf(list);
    App::Db->setDefault(stored.indexKey(), defaults.index);
    App::Db->setDefault(stored.valueKey(), defaults.value);
    QStringList stamps = UnpackStamps({App::Db->get(stored.indexKey()), App::Db->get(stored.valueKey())});
    // A favourites list comes back with exactly 7 or 14 entries: missing ones are filled with
    // empty strings, surplus ones cut off.
    if (stored.slotCount > 0)
        stamps.resize(stored.slotCount);
    return stamps;
}

void WriteStamps(StampList list, const QStringList& stamps) {
    const Stored stored = storageOf(list);
    const PackedStamps packed = PackStamps(stamps);
    App::Db->set(stored.indexKey(), packed.index);
    App::Db->set(stored.valueKey(), packed.value);
}

QString _pref::GetEmojiLabel(bool isIndex) {
    const PackedStamps packed = defaultsOf(StampList::Emoji);
    return isIndex ? packed.index : packed.value;
}

QString _pref::GetTextLabel(bool isIndex) {
    const PackedStamps packed = defaultsOf(StampList::Text);
    return isIndex ? packed.index : packed.value;
}

} // namespace MyRes
