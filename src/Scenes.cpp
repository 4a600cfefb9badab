#include "Scenes.h"

#include "MyClass/Shell/A_Scene.h"

using namespace CONST;
using MyClass::A_Scene;

// One line for each scene: A_Scene::Register<Page>(SCENE::NAME).
void registerScenes() {}
