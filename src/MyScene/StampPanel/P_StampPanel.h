#pragma once

#include "MyInterface/IPage.h"
#include "MyScene/StampPanel/StampKind.h"
#include "Platform/Core/Object.h"

namespace MyScene::StampPanel {

/// A scene in which stamps are dragged onto the days of the borrowed calendar. Making the page shows it.
class P_StampPanel : public MyInterface::IPage {
public:
    explicit P_StampPanel(const StampKind& kind);
    ~P_StampPanel() override;

    void Dispose() override;
    /// Nothing of the earlier visit is kept.
    void Resume() override;

private:
    class Visit;

    StampKind kind_;
    Platform::Owned<Visit> visit_;
};

} // namespace MyScene::StampPanel
