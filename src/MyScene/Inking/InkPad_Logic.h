#pragma once

#include "EVENT/CmdType.h"
#include "MyInterface/ILogic.h"
#include "MyScene/Inking/InkPad_Hub.h"
#include "MyScene/Inking/InkPad_Model.h"
#include "MyScene/Shared/Trackpad.h"

namespace MyScene::Inking {

class InkPad_View;

namespace FileCommand = EVENT::FileCommand;

class InkPad_Logic : public MyInterface::ILogic, public Shared::IArrowSteering {
public:
    /// In the user's desktop folder.
    static constexpr QLatin1String SaveFileName{"test170429"};

    InkPad_Logic(InkPad_Model& model, InkPad_View& view);

    InkPad_Model& Model() const { return model_; }
    InkPad_View& View() const { return view_; }
    // The pad has no undo buttons and is never left.
    void CheckUndoRedo() override {}
    void Dispose() override {}

    void AddGraphicsLayer() { model_.AddGraphicsLayer(); }
    void SetupLayer() { model_.SetCurrLayerIndex(0); }
    /// Ends select mode, unless that layer is current already.
    void SelectLayerAt(int index);
    /// These two move the focus of the layer tiles as well.
    void SelectPanelAt(int index);
    void MoveCursor(const QString& direction);

    /// Toggles it.
    void SetSelectMode();
    void MoveArrow(int dx, int dy) override;
    bool MoveArrowX(double dx) override;
    bool MoveArrowY(double dy) override;
    /// Highlights the stroke under the arrow, without selecting it.
    void TryToSelect() override;
    void SelectShape() override;
    void ClearSelection();
    void DeleteSelected();
    /// Of the selected stroke if there is one, and of the pen.
    void UpdateLineColor(int id);

    /// Draws the trace in progress again.
    void Draw() { model_.CurrLayer().DrawOnline(); }
    /// Draws the current layer again, on the pad and in its tile.
    void RedrawLayer();
    void ThumbnailsUpdate();
    void SetGridDivide(int divisions);

    /// A save replaces the file whole or not at all; a load of a missing or damaged file changes nothing.
    void FileOp(const QString& command);

private:
    bool hasSelection() const { return model_.SelectMode && model_.SelectedIndex >= 0; }
    void leaveSelectMode();
    Hit highlightUnderArrow();
    void save();
    void load();

    InkPad_Model& model_;
    InkPad_View& view_;
    InkPad_Hub hub_{*this};
};

} // namespace MyScene::Inking
