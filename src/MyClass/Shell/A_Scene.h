#pragma once

#include "CONST/Identifiers.h"
#include "EVENT/Command.h"
#include "MyInterface/IHub.h"
#include "MyInterface/IPage.h"

namespace MyClass {

/// Shows one scene at a time, by the names of `CONST::SCENE`. The main page, the emoji scene and the
/// restart tool live on and are resumed; every other page is made on entry and dropped on exit.
struct A_Scene {
    A_Scene() = delete;

    using PageFactory = std::function<Platform::Owned<MyInterface::IPage>()>;

    /// Says how a scene's page is made, for this run. The main page needs none: it is `App::mainPage`.
    static void Register(const QString& name, PageFactory factory);
    template <class Page>
    static void Register(const QString& name) {
        Register(name, [] { return Platform::makeOwned<Page>(); });
    }

    /// Null for an unknown name. Scenes are changed through `X_ChangeScene`, not with these two.
    static MyInterface::IPage* Enter(const QString& name);
    /// Returns the page if it lives on. Does nothing for a scene that has no page.
    static MyInterface::IPage* Exit(const QString& name);
    /// The page held under that name, or null.
    static MyInterface::IPage* PageOf(const QString& name);

    /// Saves everything and ends the app once the stores have answered. Later calls are ignored.
    static void Quit(const QString& current = {});
    /// What the background and quitting share: saves whatever the flags of `App` call unsaved.
    static void SaveOnLeaving();

    /// The name given to the last `Enter`.
    static QString Cur;
};

/// Leaves one scene for another and empties the undo stack, on which it never stands itself.
class X_ChangeScene : public EVENT::IRedo {
public:
    explicit X_ChangeScene(MyInterface::SceneChange context) : context_(std::move(context)) {}

    void Execute() override;
    void Undo() override;
    void Redo() override;

private:
    MyInterface::SceneChange context_;
};

} // namespace MyClass
