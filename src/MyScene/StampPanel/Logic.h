#pragma once

#include "MyInterface/ILogic.h"
#include "MyScene/StampPanel/StampDrag.h"

namespace MyScene::StampPanel {

class Logic : public MyInterface::ILogic {
public:
    explicit Logic(Model& model) : model_(model) {}
    /// The view is made after the logic, since its controls need the hub.
    void Attach(View& view);
    void Dispose() override;
    void CheckUndoRedo() override;

    void ShowStampHolder(const MyInterface::StampPress& press);
    void ShowStampNew(const MyInterface::StampPress& press);
    void CancelDrag() { drag_->Cancel(); }
    bool IsDragging() const { return drag_->IsActive(); }
    void MoveCursor(const QString& direction);

    void ShowInputPanel();
    void HideInputPanel();
    void AddNewStamp();
    void ClearTextInput();

    /// The scene of a footer cell.
    void GoInputPanel(int footerCell);
    void GoDeletePanel();
    /// Only closes the typing panel while that shows.
    void BackToMainPage();

private:
    Context context() { return {model_, this}; }
    void announceGridIndex();
    void leaveFor(const QString& scene);

    Model& model_;
    View* view_ = nullptr;
    std::optional<StampDrag> drag_;
};

} // namespace MyScene::StampPanel
