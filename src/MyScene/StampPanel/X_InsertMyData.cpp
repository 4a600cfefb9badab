/*
 * Makes an item out of a dropped stamp and writes it to the database so that it can be taken back
 * and written again. `Execute` works out once which labels are replaced or renumbered; `write` and
 * `takeBack` then apply that same plan in either direction. All three commands go through `store`,
 * which wraps the work in a transaction and refreshes the page afterwards.
 */
#include "MyScene/StampPanel/X_InsertMyData.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StampPanel/Model.h"

#include <cmath>

using namespace MyClass;
using namespace MyDataClass;
using namespace Platform;

namespace MyScene::StampPanel {
namespace {

MyData itemOf(const StampDrop& drop) {
    const double s = App::CellSize();
    // The panel has one row above the days, hence n + 1. With cells of 96, a drop at (240, 264) on
    // m = 2, n = 1 is (48, 72) into its cell, or (0.5, 0.75).
    const QPointF inCell = (drop.calPosXY - QPointF(drop.calPosMN.m, drop.calPosMN.n + 1) * s) / s;
    MyData item;
    item.Label = drop.isLabel ? ItemLabel::Text : ItemLabel::Emoji;
    item.Layer = drop.isLabel ? ItemLayer::Text : ItemLayer::Emoji;
    item.Date = aUtil::GetItemDateFromMN(drop.calPosMN);
    item.Now = now();
    item.X = drop.isLabel ? 0.5 : inCell.x();
    // A label snaps to the middle of its quarter: 0.75 gives (3 + 0.5) / 4 = 0.875.
    item.Y = drop.isLabel ? (std::floor(inCell.y() * 4) + 0.5) / 4 : inCell.y();
    item.Value = colorCodeOf(drop.entry);
    item.Text = textOf(drop.entry);
    return item;
}

} // namespace

X_InsertMyData::X_InsertMyData(Weak<MyInterface::ILogic> logic, const StampDrop& drop)
    : Command(logic), logic_(std::move(logic)), drop_(drop), item_(itemOf(drop)) {}

void X_InsertMyData::Execute() {
    // An emoji has no period, so its lists stay empty and only the item itself is written.
    if (drop_.isLabel)
        planPeriods();
    store(&X_InsertMyData::write, [this](bool ok) {
        if (!ok || !IsCurrent())
            return;
        PutSelf();
        App::mainPage->ShowPopup(App::MainCalendarPanel->localToGlobal(drop_.calPosXY), item_);
    });
}

void X_InsertMyData::Undo() {
    store(&X_InsertMyData::takeBack, [this](bool ok) {
        if (!ok)
            UndoFailed();
    });
}

void X_InsertMyData::Redo() {
    store(&X_InsertMyData::write, [this](bool ok) {
        if (!ok)
            RedoFailed();
    });
}

void X_InsertMyData::planPeriods() {
    if (const MyDataPtr standing = Shared::textLabelAt(item_, drop_.calPosMN.index())) {
        // A copy, from which `takeBack` can restore the label after its deletion.
        replaced_ = standing->Clone();
        neighbours_ = Shared::A_EvalPeriod2::Check(*replaced_);
    }

    run_ = Shared::A_EvalPeriod::Check(item_);
    const auto isUnstored = [](const MyDataPtr& label) { return label->Id == 0; };
    // The new label still has Id 0, which is how its number is found. It then leaves both lists,
    // because they update stored rows and `write` stores this item itself.
    item_.Zindex = (*std::find_if(run_.listNew.begin(), run_.listNew.end(), isUnstored))->Zindex;
    std::erase_if(run_.listNew, isUnstored);
    std::erase_if(run_.listOld, isUnstored);
}

// A label can be in both lists. The new period's number is the one that stays.
void X_InsertMyData::write(MySqlite::Edit& edit) {
    edit.updateList(neighbours_.listNew);
    if (replaced_)
        edit.deleteData(replaced_->Id);
    // The Id from the first insert is kept, so a redo brings the item back under the same one.
    if (item_.Id == 0)
        item_.Id = edit.insert2(item_);
    else
        edit.replace2(item_);
    edit.updateList(run_.listNew);
}

void X_InsertMyData::takeBack(MySqlite::Edit& edit) {
    // The reverse order of `write`, so a label in both lists ends with the number it had before.
    edit.updateList(run_.listOld);
    edit.deleteData(item_.Id);
    if (replaced_)
        edit.replace2(*replaced_);
    edit.updateList(neighbours_.listOld);
}

void X_InsertMyData::store(Work work, std::function<void(bool)> answer) {
    // Held by both callbacks, so the command lives until the answer has been handled.
    const auto keep = shared_from_this();
    App::sqlite->transaction([this, keep, work](MySqlite::Edit& edit) { (this->*work)(edit); }, this,
                             [this, keep, answer = std::move(answer)](bool ok) {
                                 if (ok)
                                     App::mainPage->RedrawLabels();
                                 answer(ok);
                                 // The pop-up's "CANCEL" knows only the main page's buttons.
                                 if (logic_)
                                     logic_->CheckUndoRedo();
                             });
}

} // namespace MyScene::StampPanel
