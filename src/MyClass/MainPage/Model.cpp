/*
 * Opens the stores and the label sheet for the main page and hands out label pictures cut from
 * that sheet. Both loads answer with the same event, so a listener has to be in place before
 * either is started.
 */
#include "MyClass/MainPage/Model.h"

#include "CONST/Icons.h"
#include "MyClass/MainPage/X_UpdateMyMemo.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyRes/SheetGeometry.h"
#include "MyWidget/MemoDetail/W_MemoDetail.h"

using namespace MyInterface;
using namespace Platform;

namespace MyClass {

void Model::Init() {
    App::sqlite = &MySqlite::getInstance();
    App::DM = &db_;
    db_.once(A_DataManager::Ready, this, [this] {
        App::Db = &db_.GetSettings();
        App::R = &rsrc_;
        dispatch(LOADED);
    });
    db_.Connect();
}

Model::~Model() {
    // Another model may have published its own database by now, and its entries must survive this
    // one.
    if (App::DM != &db_)
        return;
    App::DM = nullptr;
    App::Db = nullptr;
    App::R = nullptr;
}

void Model::Resize() {
    rsrc_.once(R::Loaded, this, [this] {
        // Cached pictures have the old cell size, so they go before anyone is told of the new
        // sheet.
        dictPixmap_.clear();
        dispatch(LOADED);
    });
    rsrc_.LoadAsync(CONST::RES::label_png);
}

void Model::Save() {
    if (const auto editor = Get<Weak<MyWidget::MemoDetail::W_MemoDetail>>(Entry::Detail))
        X_UpdateMyMemo::SaveEditedMemo(*this, Get<ILogic*>(Entry::Logic), editor->GetText());
    else
        X_UpdateMyMemo::RetryUnsaved();
    if (!rsrc_.SaveUnwrittenInk())
        MarkUnsaved();
}

void Model::Dispose() {
    Save();
    ModelBase::Dispose();
}

BitmapData Model::GetStampBitmapData(int index) {
    BitmapData& picture = dictPixmap_[index];
    // The lookup above has already made an empty entry for a new index; it is filled once and
    // reused until the next sheet arrives.
    if (!picture) {
        const QRect tile = MyRes::LabelSheet::label(App::CellSize(), index);
        picture = BitmapData(tile.width(), tile.height());
        picture.copyPixels(rsrc_.BitmapSheet(), tile, {});
    }
    return picture;
}

void Model::AddColorStampBitmap(const BitmapData& picture, QPointF position) {
    Bitmap& pin = *colorStampList_.emplace_back(std::make_unique<Bitmap>(picture));
    pin.setPosition(position);
    App::MainCalendarPanel->addChild(pin);
}

} // namespace MyClass
