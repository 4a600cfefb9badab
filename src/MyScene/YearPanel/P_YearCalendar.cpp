#include "MyScene/YearPanel/P_YearCalendar.h"

#include "Platform/Display/Stage.h"

namespace MyScene::YearPanel {

P_YearCalendar::P_YearCalendar(int year, std::function<void()> goBack)
    : model_(year), logic_(model_, std::move(goBack)) {
    Platform::stage().addChild(*this);
    frame_.Listen();
}

void P_YearCalendar::Dispose() {
    frame_.Stop();
    view_.RemoveFromParent();
    removeFromParent();
}

void P_YearCalendar::Resume() {
    // Another page may have measured meanwhile.
    if (MyClass::Layout::Current() != laidOutFor_)
        frame_.LayOut();
    frame_.Listen();
}

void P_YearCalendar::layOut() {
    laidOutFor_ = MyClass::Layout::Current();
    // A disposed view is not shown again, and keeps its hands off the logo band.
    if (view_.parent())
        view_.Resize();
}

} // namespace MyScene::YearPanel
