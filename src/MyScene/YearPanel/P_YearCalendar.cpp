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
    frame_.Listen();
}

} // namespace MyScene::YearPanel
