/*
 * Moves between scenes by name and saves when the app is left. `X_ChangeScene` exits the old scene
 * before it enters the new one, whose page is either resumed or made by its registered factory.
 * `Switcher` holds factories and pages for the run, but the main page is looked up in `App`.
 * Saving is steered by the two flags `HasSaved1` and `HasSaved2`.
 */
#include "MyClass/Shell/A_Scene.h"

#include "EVENT/CommandStack.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/A_DataManager.h"
#include "MyInterface/IMainPage.h"
#include "Platform/Device/Device.h"

#include <map>

namespace MyClass {

using namespace CONST;
using MyInterface::IPage;

namespace {

struct Switcher : Platform::Object {
    std::map<QString, A_Scene::PageFactory> factories;
    std::map<QString, Platform::Owned<IPage>> pages;
    bool quitting = false;
};

Switcher& switcher() {
    return Platform::perRun<Switcher>();
}

bool livesOn(const QString& name) {
    return name == SCENE::MAIN || name == SCENE::EMOJI || name == SCENE::LOCALE;
}

void saveSettings() {
    // Set before the save, so that a failure reported by `Saved` can clear it again.
    App::HasSaved1 = true;
    if (!App::DM)
        return;
    App::DM->on(A_DataManager::Saved, &switcher(), [](const Platform::Outcome& saved) {
        if (!saved.ok)
            App::HasSaved1 = false;
    });
    App::DM->Save();
}

} // namespace

QString A_Scene::Cur = Platform::firstValue(&Cur, SCENE::MAIN);

void A_Scene::Register(const QString& name, PageFactory factory) {
    switcher().factories[name] = std::move(factory);
}

IPage* A_Scene::PageOf(const QString& name) {
    if (name == SCENE::MAIN)
        return App::mainPage;
    const auto held = switcher().pages.find(name);
    return held == switcher().pages.end() ? nullptr : held->second.get();
}

IPage* A_Scene::Enter(const QString& name) {
    // The name is recorded even if no factory is found and null is returned.
    Cur = name;
    // On its first entry a page that lives on is not held yet, so it falls through to its factory
    // like the others.
    if (IPage* kept = livesOn(name) ? PageOf(name) : nullptr) {
        kept->Resume();
        return kept;
    }
    const auto factory = switcher().factories.find(name);
    if (factory == switcher().factories.end())
        return nullptr;
    switcher().pages[name] = factory->second();
    return PageOf(name);
}

IPage* A_Scene::Exit(const QString& name) {
    IPage* page = PageOf(name);
    if (!page)
        return nullptr;
    // Pages that live on are disposed too, but stay held so that the next `Enter` can resume them.
    page->Dispose();
    if (livesOn(name))
        return page;
    switcher().pages.erase(name);
    if (name == SCENE::LABEL_NAME)
        App::NeedRefreshLabelText = true;
    return nullptr;
}

void A_Scene::SaveOnLeaving() {
    // Models write into the settings, so they go first.
    if (!App::HasSaved2) {
        App::SaveModels();
        // Settings saved earlier may be out of date once the models have written into them, so
        // they are saved again.
        App::HasSaved1 = false;
    }
    if (!App::HasSaved1)
        saveSettings();
}

void A_Scene::Quit(const QString& current) {
    if (std::exchange(switcher().quitting, true))
        return;
    if (current == SCENE::RATEME || current == SCENE::STAT)
        Exit(current);
    // There is no later chance, so the flags are not trusted.
    App::HasSaved2 = false;
    SaveOnLeaving();
    Platform::exitApplication();
}

void X_ChangeScene::Execute() {
    // Leaving a scene may drop whoever holds this command.
    const MyInterface::SceneChange change = context_;
    auto& stack = EVENT::CommandStack::GetInstance();
    A_Scene::Exit(change.sceneFrom);
    // The new scene sets its undo buttons while it is being made.
    stack.Clear();
    A_Scene::Enter(change.sceneTo);
    App::Scene = change.sceneTo;
    App::SceneFrom = change.sceneFrom;
    // Drops whatever was put on the stack during `Enter`, so that undo cannot reach behind the
    // scene change.
    stack.Clear();
}

// Unlike `Execute`, this leaves the undo stack and `App::SceneFrom` untouched.
void X_ChangeScene::Undo() {
    A_Scene::Exit(context_.sceneTo);
    A_Scene::Enter(context_.sceneFrom);
    App::Scene = context_.sceneFrom;
}

void X_ChangeScene::Redo() {
    A_Scene::Exit(context_.sceneFrom);
    A_Scene::Enter(context_.sceneTo);
    App::Scene = context_.sceneTo;
}

} // namespace MyClass
