#pragma once

#include "MyInterface/IPage.h"
#include "Platform/Core/Object.h"

namespace MyScene::StatPanel {

/// The statistics scene: how often each colour label was placed over a period, as a chart.
class P_Stat : public MyInterface::IPage {
public:
    P_Stat();
    ~P_Stat() override;

    void Dispose() override;
    /// Builds the scene anew.
    void Resume() override;

private:
    class Scene;

    Platform::Owned<Scene> scene_;
};

} // namespace MyScene::StatPanel
