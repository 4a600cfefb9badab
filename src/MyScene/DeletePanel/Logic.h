#pragma once

#include "MyInterface/ILogic.h"
#include "MyScene/Shared/Trackpad.h"

namespace MyScene::DeletePanel {

class Model;

/// Selects the item under the arrow and has it deleted. It needs the view's parts in the model.
class Logic : public MyInterface::ILogic, public Shared::IArrowSteering {
public:
    explicit Logic(Model& model) : model_(model) {}

    void BackToMainPage();
    void CheckUndoRedo() override;
    void Dispose() override {}

    void MoveArrow(int dx, int dy) override;
    bool MoveArrowX(double dx) override;
    bool MoveArrowY(double dy) override;
    /// Of overlapping items it takes the one drawn first, which lies underneath.
    void TryToSelect() override;
    void SelectShape() override {}

    void DeleteLabel();
    /// Nothing is selected from now until the arrow is tested again.
    void HideSelectMarker();

private:
    void unselect();

    Model& model_;
};

} // namespace MyScene::DeletePanel
