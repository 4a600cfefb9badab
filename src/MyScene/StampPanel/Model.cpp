/*
 * Keeps a scene's stamp list, favourites and typed stamp in memory, loading both lists at
 * construction and writing back just the one marked dirty. An edit of a list changes the data,
 * marks it dirty, which schedules a delayed save, and then notifies the listeners, so these find
 * the new state when they read the model. Dispose saves at once what the timer has not yet
 * written.
 */
#include "MyScene/StampPanel/Model.h"

#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Shell/App.h"
#include "UI/F_ColorPalette.h"

#include <algorithm>

using namespace Platform;
using MyClass::App;
using MyRes::MaxStamps;

namespace MyScene::StampPanel {

int colorCodeOf(const QString& entry) {
    return entry.left(1).toInt(nullptr, 16);
}

Model::Model(const StampKind& kind)
    : kind_(kind), colorList_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC6)),
      favourites_(MyRes::ReadStamps(kind.favourites)) {
    // A stored list that is too long is cut to MaxStamps. Serials start at 1, so a ListedStamp
    // left at its default 0 matches none of these.
    for (const QString& entry : MyRes::ReadStamps(kind.list).mid(0, MaxStamps))
        stamps_.push_back({entry, ++lastSerial_});
    App::AddModel(*this);
}

void Model::Save() {
    if (std::exchange(listDirty_, false)) {
        QStringList entries;
        for (const ListedStamp& stamp : stamps_)
            entries.append(stamp.entry);
        MyRes::WriteStamps(kind_.list, entries);
    }
    if (std::exchange(favouritesDirty_, false))
        MyRes::WriteStamps(kind_.favourites, favourites_);
}

void Model::Dispose() {
    Save();
    delayedWrite_.stop();
    ModelBase::Dispose();
}

void Model::markDirty(bool& flag) {
    flag = true;
    MarkUnsaved();
    App::HasSaved1 = false;
    delayedWrite_.start(DELAY, [this] { Save(); });
}

BitmapData Model::PictureOf(const QString& entry) const {
    const QSizeF size = kind_.pictureSize * App::CellSize();
    BitmapData picture(size.width(), size.height());
    // The remainder keeps every hex digit inside the palette: with six colours, code f is 15 and
    // picks colour 3. The palette must not be empty.
    const Rgb color = colorList_[static_cast<std::size_t>(colorCodeOf(entry)) % colorList_.size()];
    if (kind_.isLabel)
        App::TextLabelRender->DrawLabel(textOf(entry), color, picture);
    else
        App::TextLabelRender->DrawEmoji(textOf(entry), color, picture);
    return picture;
}

int Model::IndexOf(const ListedStamp& stamp) const {
    const auto found = std::find_if(stamps_.begin(), stamps_.end(),
                                    [&](const ListedStamp& listed) { return listed.serial == stamp.serial; });
    return found == stamps_.end() ? -1 : static_cast<int>(found - stamps_.begin());
}

BitmapData Model::GetStampBitmapData(int index) const {
    return index < GetNumOfStamps() ? PictureOf(GetLabelAt(index)) : BitmapData();
}

int Model::TryToAddTextStamp(const QString& entry) {
    // Just the last entry is compared, colour digit included: after 1Hi another 1Hi is refused,
    // but 2Hi is added.
    if (textOf(entry).isEmpty() || (!stamps_.empty() && stamps_.back().entry == entry))
        return -1;
    return AddTextStampAt(GetNumOfStamps(), {entry, ++lastSerial_});
}

int Model::AddTextStampAt(int index, const ListedStamp& stamp) {
    if (GetNumOfStamps() >= MaxStamps)
        return -1;
    // With three stamps an index of 5 becomes 3, and the caller gets the index really used. The
    // stamp keeps its serial, so IndexOf finds it again once it is put back.
    index = std::clamp(index, 0, GetNumOfStamps());
    stamps_.insert(stamps_.begin() + index, stamp);
    markDirty(listDirty_);
    Notify(Changed::StampAdded, {.index = index});
    return index;
}

void Model::RemoveTextStampAt(int index) {
    if (index < 0 || index >= GetNumOfStamps())
        return;
    stamps_.erase(stamps_.begin() + index);
    markDirty(listDirty_);
    Notify(Changed::StampRemoved, {.index = index});
}

void Model::SetFavLabelAt(int slot, const QString& entry) {
    // The slot must exist, since operator[] does not grow the list. An empty entry clears the
    // slot.
    favourites_[slot] = entry;
    markDirty(favouritesDirty_);
    Notify(Changed::Favourite, {.index = slot, .text = entry});
}

BitmapData Model::GetFavStampBitmapData(int slot) const {
    const QString entry = GetFavLabelAt(slot);
    return entry.isEmpty() ? BitmapData() : PictureOf(entry);
}

void Model::setInputText(const QString& text) {
    if (std::exchange(inputText_, text) != text)
        Notify(Changed::InputText, {.text = text});
}

void Model::UpdateInputText(const QString& text) {
    setInputText(text);
    Notify(Changed::TextUpdated, {.text = text});
    markDirty(listDirty_);
}

void Model::setLabelColorIdx(int index) {
    // GetNewValue writes this index in hex where an entry has one character for the colour, so it
    // must stay below 16, and inside the palette or `at` throws.
    if (std::exchange(labelColorIdx_, index) != index)
        Notify(Changed::LabelColor, {.color = colorList_.at(static_cast<std::size_t>(index))});
}

} // namespace MyScene::StampPanel
