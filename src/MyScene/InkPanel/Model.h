#pragma once

#include "MyDataClass/CalPos.h"
#include "MyInterface/ModelBase.h"
#include "MyScene/InkPanel/Magnification.h"
#include "MyScene/InkPanel/Strokes/D_Layer.h"
#include "MyScene/InkPanel/Strokes/Saving.h"

#include <array>
#include <deque>

namespace MyScene::InkPanel {

/// What a finger on the pad does.
enum class Mode { Draw, ArrowSelect, RegionSelect };

/// The model's notifications.
namespace Notification {
/// `index` is the pen and `color` its new colour.
inline constexpr QLatin1String LineColorChanged{"lineColorChanged"};
/// `index` is the pen.
inline constexpr QLatin1String IconBtnSelected{"iconBtnSelected"};
inline constexpr QLatin1String StrokeSelected{"StrokeSelected"};
inline constexpr QLatin1String StrokeDeselected{"StrokeDeselected"};
} // namespace Notification

/// What the ink scene knows: the month's 42 days, the pens, the modes and the selection.
class Model : public MyInterface::ModelBase {
public:
    static constexpr int PenCount = 4;

    /// Reads the pens from the settings, and writes those that are missing.
    Model();

    /// Writes every marked day. One that fails stays marked.
    void Save() override;
    /// Saves, and leaves no countdown running.
    void Dispose() override;
    /// The day is saved five seconds after the last mark, if nothing saves it earlier.
    void SetDirtyBit(int index);
    /// The marked days, in ascending order.
    std::vector<int> GetDirtyBitIndecis() const { return dirty_.GetIndices(); }
    void ClearDirtyBit(int index) { dirty_.ClearBitAt(index); }

    void AddGraphicsLayer(Platform::Graphics& online, Platform::Shape& virtualCanvas);
    D_Layer& LayerAt(int index) { return layers_.at(static_cast<std::size_t>(index)); }
    D_Layer& CurrLayer() { return LayerAt(current_); }
    int CurrLayerIndex() const { return current_; }
    /// Loads the day if it is shown for the first time. An index that is no layer is ignored.
    void SetCurrLayerIndex(int index);
    /// Loads the current day from the loader's copy of its file again, unless it is marked or strokes of it
    /// wait for a redo. Returns whether it did.
    bool ReloadCurrLayer();

    int SelectedIcon() const { return selectedPen_; }
    void SetSelectedIcon(int pen);
    /// The selected pen's index into "Basic27".
    int LineColorIndex() const { return ColorIndexOf(selectedPen_); }
    int ColorIndexOf(int pen) const { return pens_.at(static_cast<std::size_t>(pen)).colorIndex; }
    void SetLineColorIndex(int pen, int colorIndex);
    Platform::Rgb GetLineColorAt(int colorIndex) const {
        return palette_.at(static_cast<std::size_t>(colorIndex));
    }
    Platform::Rgb GetIconColorOf(int pen) const { return GetLineColorAt(ColorIndexOf(pen)); }

    /// The stroke of the current day picked with the arrow, or -1.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    /// Those picked with a rectangle, in ascending order.
    const std::vector<int>& SelectedIndexList() const { return selectedList_; }
    void SetSelectedIndexList(std::vector<int> indices);
    bool HasSelection() const { return selectedIndex_ >= 0 || !selectedList_.empty(); }

    // The pad's grid: ten squares across, each halved for snapping.
    static constexpr unsigned GridDivide = 2;
    static double GridScale();
    static double GridSize() { return 24 * GridScale(); }
    static double SnapSize() { return GridSize() / GridDivide; }
    static bool IsSnap() { return true; }
    /// The side of the pad in pixels.
    static int GridMax() { return InkPanel::GridMax(); }

    /// "Free" at first; "Fill" and "FillCurve" are filled.
    const QString& LineKind() const { return lineKind_; }
    const QString& PrevLineKind() const { return prevLineKind_; }
    bool IsFill() const { return isFill_; }
    void SetLineKind(const QString& kind);
    /// The month shown when the scene opened, as year "-" month: "2026-3".
    const QString& YearMonth() const { return yearMonth_; }
    /// Of the current day.
    std::vector<MyDataClass::InkPoint> Data() { return CurrLayer().Data(); }
    std::vector<MyDataClass::InkStroke> GraphicsDataBuffer() { return CurrLayer().LiveStrokes(); }

    Mode PadMode() const { return mode_; }
    void SetPadMode(Mode mode) { mode_ = mode; }
    bool SelectMode() const { return mode_ != Mode::Draw; }
    /// Whether the footer zooms and moves, or switches scenes.
    bool MoveMode() const { return moveMode_; }
    void SetMoveMode(bool on) { moveMode_ = on; }
    const Magnification& Zoom() const { return zoom_; }
    void SetZoom(const Magnification& zoom) { zoom_ = zoom; }

private:
    void notifySelection();
    void loadCurrLayer();

    std::deque<D_Layer> layers_;
    int current_ = 0;
    D_BitFlag dirty_{[this] { Save(); }};
    A_Exporter exporter_{*this};

    std::vector<Platform::Rgb> palette_;
    std::array<MyDataClass::InkStyle, PenCount> pens_;
    int selectedPen_ = 0;

    int selectedIndex_ = -1;
    std::vector<int> selectedList_;
    Mode mode_ = Mode::Draw;
    bool moveMode_ = false;
    Magnification zoom_;
    QString lineKind_ = QStringLiteral("Free");
    QString prevLineKind_ = lineKind_;
    bool isFill_ = false;
    QString yearMonth_;
};

} // namespace MyScene::InkPanel
