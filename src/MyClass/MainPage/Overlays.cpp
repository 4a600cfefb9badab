/*
 * Shows the placement pop-up and the memo editor on the stage, one at a time, and keeps them in
 * place when the stage changes size. The item is copied into the model when the pop-up opens, and
 * the editor and later layouts read it from there. State changes go through setOpen(), which
 * starts and stops the resize watcher and tells the page. A resize first has the calendar fitted
 * and only then lays out the open overlay.
 */
#include "MyClass/MainPage/Overlays.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/Header/W_Header.h"
#include "MyWidget/MemoDetail/W_MemoDetail.h"
#include "MyWidget/Popup/W_Popup.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

using namespace MyDataClass;
using namespace MyInterface;
using namespace Platform;
using MyScene::Header::W_Header;
using MyWidget::MemoDetail::W_MemoDetail;

namespace MyClass {
namespace {

constexpr double SlideSeconds = 0.5;

/// None when the item is not to be seen: a scene shows only a window of the panel.
std::optional<QPointF> placeOnStage(const MyData& item) {
    const auto cell = aUtil::GetMNfromDate(item.Date);
    const Sprite& panel = *App::MainCalendarPanel;
    if (!cell || !panel.isOnStage())
        return {};
    // X and Y are fractions of a cell, and the added 1 skips the row above the days. With cells of
    // 72, m 2, n 3 and offsets of 0.5, the panel point is (180, 324).
    const QPointF point =
        panel.localToGlobal(QPointF(cell->m + item.X, cell->n + 1 + item.Y) * App::CellSize());
    if (panel.mask() && !panel.mask()->hitTestPoint(point))
        return {};
    return point;
}

} // namespace

struct Overlays::Editor {
    // The header is built on the detail, so detail must stay declared before it. The model gets a
    // weak reference, through which a save finds the editor's text.
    Editor(IModel& model, IHub& hub) : detail(model), header(detail, hub, W_Header::BackOnly()) {
        header.setName(Entry::HeaderDetail);
        header.SetCmdType(EVENT::CmdType::HeaderDetailClick);
        model.SetByName(Entry::Detail, Weak<W_MemoDetail>(&detail));
    }

    void Resize() {
        detail.Resize();
        header.Resize();
    }

    W_MemoDetail detail;
    W_Header header;
};

Overlays::Overlays(IMainPage& page, IModel& model, IHub& hub)
    : page_(page), model_(model), hub_(hub), watcher_([this] { onResize(); }) {}

Overlays::~Overlays() = default;

void Overlays::ShowPopup(QPointF point, const MyData& item) {
    if (!popUp_)
        popUp_ = std::make_unique<MyWidget::Popup::W_Popup>(hub_);
    // A copy, shared by App and the model, so the overlay does not depend on the caller's item
    // staying alive.
    App::TmpData = item.Clone();
    model_.SetByName(Entry::SelectedData, App::TmpData);
    stage().addChild(*popUp_);
    popUp_->Render(item);
    popUp_->Show(point);
    setOpen(Open::Popup);
}

void Overlays::HidePopup() {
    if (open_ != Open::Popup)
        return;
    closePopup();
    setOpen(Open::None);
}

void Overlays::closePopup() {
    popUp_->RemoveFromParent();
    popUp_->Hide();
}

void Overlays::ShowMemoEditor() {
    if (open_ != Open::Popup)
        return;
    // The state is left at Popup here, so setOpen() below sees one overlay replace another and
    // reports no closing in between.
    closePopup();
    if (!editor_)
        editor_ = std::make_unique<Editor>(model_, hub_);
    editor_->Resize();
    editor_->detail.Render(model_.Get<MyDataPtr>(Entry::SelectedData));

    shield_.graphics().clear();
    shield_.graphics().beginFill(0, 0);
    // Drawn anew each time, because the stage may have changed size since the last use.
    shield_.graphics().drawRect({QPointF(), stage().size()});
    shield_.graphics().endFill();
    stage().addChild(shield_);
    stage().addChild(editor_->detail);
    // Slides from the right edge to 0; the text editor appears only when the detail has arrived.
    slide_.start(
        {static_cast<double>(stage().stageWidth()), 0, SlideSeconds, Easing::ExpoOut},
        [this](double x) { editor_->detail.setX(x); }, [this] { editor_->detail.ShowEditor(); });
    setOpen(Open::Editor);
}

void Overlays::HideMemoEditor() {
    if (open_ != Open::Editor)
        return;
    W_MemoDetail& detail = editor_->detail;
    detail.HideEditor();
    shield_.removeFromParent();
    slide_.start(
        {detail.x(), static_cast<double>(stage().stageWidth()), SlideSeconds, Easing::ExpoInOut},
        [&detail](double x) { detail.setX(x); }, [&detail] { detail.RemoveFromParent(); });
    setOpen(Open::None);
}

void Overlays::Raise() {
    if (open_ == Open::Popup) {
        popUp_->raise();
    } else if (open_ == Open::Editor) {
        // The shield goes up first, so that the detail ends above it.
        shield_.raise();
        editor_->detail.raise();
    }
}

void Overlays::setOpen(Open open) {
    const bool wasOpen = IsOpen();
    open_ = open;
    // Only the change between none and some matters: going from pop-up to editor neither restarts
    // the watcher nor dispatches.
    if (IsOpen() == wasOpen)
        return;
    if (IsOpen()) {
        watcher_.markLaidOut();
        watcher_.listen();
    } else {
        watcher_.stop();
    }
    page_.dispatch(IMainPage::OverlayChanged);
}

// The scene underneath goes first: the renderers must have the new cell size, and the item its new place.
void Overlays::onResize() {
    // A slide under way aims at the old stage width, so it is ended before the new layout.
    slide_.finish();
    post(this, [this] {
        Layout::Measure();
        page_.FitCalendar(this, [this] { layOut(); });
    });
}

void Overlays::layOut() {
    if (open_ == Open::Editor) {
        editor_->Resize();
    } else if (open_ == Open::Popup) {
        const MyData& item = *model_.Get<MyDataPtr>(Entry::SelectedData);
        popUp_->Render(item);
        // An item that cannot be seen has no point to aim at; the pop-up then keeps its earlier
        // one.
        if (const auto point = placeOnStage(item))
            popUp_->PointAt(*point);
    }
    Raise();
}

} // namespace MyClass
