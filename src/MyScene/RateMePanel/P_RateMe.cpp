/*
 * Shows the rating card over a veil and carries out the answer. Clicks and keys reach `Hub`, which
 * calls `Logic`; each way out ends in the change to the main scene. Only a yes or a no is
 * recorded, so Later and Back leave the stored setting as it was.
 */
#include "MyScene/RateMePanel/P_RateMe.h"

#include "CONST/Const.h"
#include "EVENT/CmdType.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "Platform/Device/Device.h"
#include "Platform/Display/Stage.h"

using namespace EVENT;
using namespace MyClass;
using Platform::stage;

namespace MyScene::RateMePanel {
namespace {

void recordAnswer(const QString& answer) {
    App::Db->set(Setting::RateMe, answer);
    App::HasSaved1 = false;
}

} // namespace

void Logic::RateNow() {
    recordAnswer("yes");
    Platform::openLink(CONST::_text::REVIEW_URL);
    BackToMainPage();
}

void Logic::NoThank() {
    recordAnswer("no");
    BackToMainPage();
}

void Logic::BackToMainPage() {
    X_ChangeScene({CONST::SCENE::MAIN, CONST::SCENE::RATEME}).Execute();
}

void Hub::Send(const QString& type, const MyInterface::Message& data) {
    // Only a button's message is read as a choice. Other types match none of the three and reach
    // the last test, where Back or the header's first cell leaves without an answer.
    const QString choice = type == CmdType::btnClick ? MyInterface::TextOf(data) : QString();
    if (choice == Choice::RateNow)
        logic_.RateNow();
    else if (choice == Choice::NoThank)
        logic_.NoThank();
    else if (choice == Choice::Later)
        logic_.Later();
    else if (type == CmdType::Back || (type == CmdType::HeadrClick && MyInterface::IndexOf(data) == 0))
        Logic::BackToMainPage();
}

View::View(MyInterface::IHub& hub) : card_(hub) {
    addChild(card_);
    View::Resize();
}

void View::Resize() {
    const QRectF whole(QPointF(), stage().size());
    // The veil is drawn anew for the stage's size, while the card is only moved.
    graphics().clear();
    graphics().beginFill(0xFF80C0, 0.5);
    graphics().drawRect(whole);
    graphics().endFill();
    // Brings the two centres together: on a stage of 1200 by 800, a card whose own centre is (276,
    // 324) goes to (324, 76).
    card_.setPosition(whole.center() - card_.localBounds().center());
}

P_RateMe::P_RateMe() {
    P_RateMe::Resume();
}

void P_RateMe::Resume() {
    view_.AddOn(stage());
    frame_.Listen();
}

void P_RateMe::Dispose() {
    // The frame's callback resizes the view, so it is stopped before the view leaves the stage.
    frame_.Stop();
    view_.Dispose();
}

} // namespace MyScene::RateMePanel
