#pragma once

#include "MyInterface/IPage.h"
#include "Platform/Core/Object.h"

namespace MyScene::DeletePanel {

/// The deletion scene: the user slides an arrow onto an item of the shown month and taps the trash.
class P_Delete : public MyInterface::IPage {
public:
    P_Delete();
    ~P_Delete() override;

    void Dispose() override;
    /// Builds the scene anew.
    void Resume() override;

private:
    class Scene;

    Platform::Owned<Scene> scene_;
};

} // namespace MyScene::DeletePanel
