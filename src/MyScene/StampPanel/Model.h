#pragma once

#include "MyInterface/ModelBase.h"
#include "MyScene/StampPanel/StampKind.h"
#include "Platform/Core/Timer.h"
#include "Platform/Display/BitmapData.h"

namespace MyScene::StampPanel {

/// What the model tells its listeners, and the fields of the notice that it fills.
namespace Changed {
/// `index`.
inline constexpr QLatin1String StampAdded{"textStampAdded"};
inline constexpr QLatin1String StampRemoved{"textStampRemoved"};
/// `index` and `text`.
inline constexpr QLatin1String Favourite{"favUpdated"};
/// `text`: the typed text is another.
inline constexpr QLatin1String InputText{"inputTextChanged"};
/// `text`: the typed text was set by a command, and the field must follow.
inline constexpr QLatin1String TextUpdated{"text_updated"};
/// `color`.
inline constexpr QLatin1String LabelColor{"labelColorChanged"};
/// `index`: the day cursor's grid index, after every choice of a day. No part of these scenes listens.
inline constexpr QLatin1String GridIndex{"gridIndex_changed"};
} // namespace Changed

/// An entry is a hexadecimal colour code followed by the stamp's text. A code that is no digit reads as 0.
int colorCodeOf(const QString& entry);
inline QString textOf(const QString& entry) {
    return entry.mid(1);
}

/// An entry of the stamp list. Entries can be equal and change places, so commands know theirs by its serial.
struct ListedStamp {
    QString entry;
    int serial = 0;
};

/// The stamp list, the favourites and the typed stamp. Changes reach the settings after a few quiet seconds,
/// and at once on `Save`.
class Model : public MyInterface::ModelBase {
public:
    static constexpr int DELAY = 5000;

    explicit Model(const StampKind& kind);

    void Save() override;
    void Dispose() override;

    const StampKind& kind() const { return kind_; }
    const std::vector<Platform::Rgb>& colorList() const { return colorList_; }
    /// A new picture at the present cell size.
    Platform::BitmapData PictureOf(const QString& entry) const;

    int GetNumOfStamps() const { return static_cast<int>(stamps_.size()); }
    const ListedStamp& GetStampAt(int index) const { return stamps_.at(static_cast<std::size_t>(index)); }
    QString GetLabelAt(int index) const { return GetStampAt(index).entry; }
    /// -1 when it is not in the list.
    int IndexOf(const ListedStamp& stamp) const;
    /// Null past the end of the list.
    Platform::BitmapData GetStampBitmapData(int index) const;
    /// Appends the entry and returns its index; -1 when it has no text, the list is full or ends with it.
    int TryToAddTextStamp(const QString& entry);
    /// Puts a removed stamp back, at the end if the list is shorter now; -1 when it is full.
    int AddTextStampAt(int index, const ListedStamp& stamp);
    /// Does nothing for an index outside the list.
    void RemoveTextStampAt(int index);

    /// Empty for an empty slot.
    QString GetFavLabelAt(int slot) const { return favourites_.value(slot); }
    void SetFavLabelAt(int slot, const QString& entry);
    /// Null for an empty slot.
    Platform::BitmapData GetFavStampBitmapData(int slot) const;

    const QString& inputText() const { return inputText_; }
    /// For the field, which shows the text already.
    void setInputText(const QString& text);
    /// For everybody else.
    void UpdateInputText(const QString& text);
    void setLabelColorIdx(int index);
    /// The typed stamp as an entry.
    QString GetNewValue() const { return QString::number(labelColorIdx_, 16) + inputText_; }

private:
    void markDirty(bool& flag);

    StampKind kind_;
    std::vector<Platform::Rgb> colorList_;
    std::vector<ListedStamp> stamps_;
    int lastSerial_ = 0;
    QStringList favourites_;
    bool listDirty_ = false;
    bool favouritesDirty_ = false;
    Platform::Timer delayedWrite_;
    QString inputText_;
    int labelColorIdx_ = 0;
};

} // namespace MyScene::StampPanel
