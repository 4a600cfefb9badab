#include "Scenes.h"

#include "MyClass/Shell/A_Scene.h"
#include "MyScene/Locale/P_Locale.h"

using namespace CONST;
using MyClass::A_Scene;

// One line for each scene: A_Scene::Register<Page>(SCENE::NAME).
void registerScenes() {
    A_Scene::Register<MyScene::Locale::P_Locale>(SCENE::LOCALE);
}
