/*
 * Ties scene names to the pages that are created for them. Most pages are registered by type
 * alone; a page whose constructor needs a value gets a function that makes it. `registerScenes`
 * has to run before a scene is opened by name.
 */
#include "Scenes.h"

#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyScene/DeletePanel/P_Delete.h"
#include "MyScene/EmojiPanel/P_EmojiPanel.h"
#include "MyScene/InkPanel/VM_InkPad.h"
#include "MyScene/LabelNamePanel/P_LabelName.h"
#include "MyScene/Locale/P_Locale.h"
#include "MyScene/MemoPanel/P_MemoPanel.h"
#include "MyScene/RateMePanel/P_RateMe.h"
#include "MyScene/StatPanel/P_Stat.h"
#include "MyScene/TextPanel/P_TextPanel.h"
#include "MyScene/YearPanel/P_YearCalendar.h"

using namespace CONST;
using MyClass::A_Scene;

// One line for each scene: A_Scene::Register<Page>(SCENE::NAME).
void registerScenes() {
    A_Scene::Register<MyScene::EmojiPanel::P_EmojiPanel>(SCENE::EMOJI);
    A_Scene::Register<MyScene::TextPanel::P_TextPanel>(SCENE::TEXT);
    A_Scene::Register<MyScene::DeletePanel::P_Delete>(SCENE::DELETE);
    A_Scene::Register<MyScene::InkPanel::VM_InkPad>(SCENE::INK);
    A_Scene::Register<MyScene::Locale::P_Locale>(SCENE::LOCALE);
    A_Scene::Register<MyScene::MemoPanel::P_MemoPanel>(SCENE::MEMO);
    A_Scene::Register<MyScene::LabelNamePanel::P_LabelName>(SCENE::LABEL_NAME);
    A_Scene::Register<MyScene::RateMePanel::P_RateMe>(SCENE::RATEME);
    A_Scene::Register<MyScene::StatPanel::P_Stat>(SCENE::STAT);
    // The page takes a year. The function reads it from the calendar's month each time it is
    // called, not at registration, so the page opens on the year shown by then.
    A_Scene::Register(SCENE::YEAR, [] {
        return Platform::makeOwned<MyScene::YearPanel::P_YearCalendar>(MyClass::App::Cal.month()->GetYear());
    });
}
