/*
 * Holds three separate pieces for the main page: a text overlay, a memo list that slides in with
 * the page, and a button menu. The list is a child of the page and sits just below the stage's
 * edge, so moving the page brings it into view. The menu's buttons report to the hub by their
 * captions.
 */
#include "MyClass/MainPage/Extras.h"

#include "EVENT/CmdType.h"
#include "MyClass/MainPage/A_MemoMgr.h"
#include "MyClass/MainPage/Hub.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyClass {
namespace {

constexpr int MemoListCells = 4;
constexpr QSizeF MenuButtonSize(240, 60);
constexpr double MenuMargin = 10;

} // namespace

DeviceLog::DeviceLog() {
    setInputEnabled(false);
    setAlpha(0.5);
    text_.setBackground(0x000000);
    text_.setWordWrap(true);
    addChild(text_);
}

void DeviceLog::Set(const QString& text) {
    text_.setStyle({.size = App::CellSize() / 2.0, .color = 0x00FF00, .bold = true});
    text_.setSize(stage().stageWidth(), stage().stageHeight());
    text_.setText(text);
    // Adding it on each call lifts the text above whatever has joined the stage since.
    stage().addChild(*this);
}

MemoListSlide::MemoListSlide(Sprite& page, MyInterface::IModel& model) : page_(page), list_(page, model) {}

void MemoListSlide::PageUp() {
    const int height = MemoListCells * App::CellSize();
    list_.SetSize(stage().stageWidth(), height);
    list_.Resize();
    list_.SetItems(A_MemoMgr::getInstance().GetItems(list_));
    list_.ScrollAt(A_MemoMgr::getInstance().LatestIdx());
    list_.AddOn(page_);
    // Placed one stage height down in the page, the list is out of sight while the page is at 0.
    // With a cell of 96, moving the page to -384 shows all of its 384 pixels.
    list_.Move(0, stage().stageHeight());
    slideTo(-height);
}

void MemoListSlide::PageDown() {
    // The list leaves only when the slide has ended, so it stays visible on its way down.
    slideTo(0, [this] { list_.RemoveFromParent(); });
}

void MemoListSlide::slideTo(double y, std::function<void()> finished) {
    // Starting from the page's present y avoids a jump when the page is still halfway.
    slide_.start(
        {page_.y(), y, 0.5, Easing::ExpoOut}, [this](double value) { page_.setY(value); },
        std::move(finished));
}

B_MenuBtn::B_MenuBtn(MyInterface::IHub& hub, const QString& caption) : caption_({.size = 24}, caption) {
    graphics().lineStyle(1, 0x928559);
    graphics().beginFill(0xFCF9EB);
    graphics().drawRect({QPointF(), MenuButtonSize});
    graphics().endFill();
    caption_.setPosition((MenuButtonSize.width() - caption_.width()) / 2,
                         (MenuButtonSize.height() - caption_.height()) / 2);
    addChild(caption_);
    // The hub is captured by reference and must outlive the button; the caption is copied.
    on(Events::Click, this, [&hub, caption](PointerEvent& click) {
        click.stopPropagation();
        hub.Send(EVENT::CmdType::btnClick, caption);
    });
}

C_Menu::C_Menu(MyInterface::IHub& hub) {
    constexpr int Count = 3;
    const double step = MenuButtonSize.height() + MenuMargin;
    graphics().beginFill(0xB6AC89);
    // Each step is 70, so the ground is 260 by 220. The buttons start at 10, 80 and 150, and the
    // last ends at 210, which leaves the same margin of 10 below.
    graphics().drawRect(0, 0, MenuButtonSize.width() + 2 * MenuMargin, Count * step + MenuMargin);
    graphics().endFill();
    for (int i = 0; i < Count; ++i) {
        // The caption is also the message, and Hub::onButton compares it with the same prefix and
        // number, counted from 1.
        buttons_.push_back(std::make_unique<B_MenuBtn>(hub, PageButton::Menu + QString::number(i + 1)));
        buttons_.back()->setPosition(MenuMargin, MenuMargin + i * step);
        addChild(*buttons_.back());
    }
}

} // namespace MyClass
