#pragma once

#include "MyInterface/ILogic.h"

namespace MyScene::MemoPanel {

class Model;

/// Moves the day cursor and keeps the date bar and the memo list in step with it.
class Logic : public MyInterface::ILogic {
public:
    explicit Logic(Model& model);

    static void BackToMainPage();
    /// To the ink, emoji or text scene, by its cell in the footer.
    static void GoInputPanel(int footerCell);

    /// Puts the window and the cursor on the day that the scene is to show. The list stays where it is.
    void SetCalendarPosition();
    void SelectPanelAt(int gridIndex);
    void MoveCursor(const QString& direction);
    /// Brings the chosen day's first card to the top of the list.
    void ScrollList();

    bool IsEditing() const;
    /// The scene has no undo buttons.
    void CheckUndoRedo() override {}
    void Dispose() override;

private:
    void showDate();

    Model& model_;
};

} // namespace MyScene::MemoPanel
