#pragma once

#include "MyDataClass/Ink.h"
#include "Platform/Display/Sprite.h"

#include <span>

namespace MyScene::InkPanel {

class Model;

struct StrokeHit {
    int strokeIndex = -1;
    int pointIndex = -1;
};

/// The strokes of one day. The first `StrokeIndex` of them are live: drawn, selectable and saved. Those
/// beyond have been undone and wait for a redo. Positions come in pad pixels and are kept in day pixels,
/// which differ while the day is magnified.
class D_Layer {
public:
    /// A stroke together with its look, which is built once for each cell size.
    struct Stroke {
        MyDataClass::InkStroke ink;
        int builtForScaleCode = 0;
        /// These three are in the day pixels of that cell size.
        std::vector<MyDataClass::InkPoint> points = {};
        QPainterPath outline = {};
        QRectF rect = {};
        Platform::BitmapData texture = {};
    };

    /// All days share the shape of the live line and the off-screen canvas of finished strokes.
    D_Layer(int index, Platform::Graphics& online, Platform::Shape& virtualCanvas, Model& model)
        : index_(index), online_(online), canvas_(virtualCanvas.graphics()), model_(model) {}

    int Idx() const { return index_; }
    /// The layer draws at the pad's own scale.
    static double Scale() { return 1; }
    void SetDirtyBit();
    /// Whether `Load` has run. From then on the layer, not the day's file, has the truth.
    bool IsLoaded() const { return loaded_; }
    void Load(const MyDataClass::D_LayerData& record);
    void Clear();

    void AddDataBegin(QPointF padPoint);
    void AddDataMove(QPointF padPoint);
    /// Makes the stroke the last live one and leaves it alone on the virtual canvas.
    void AddDataEnd();
    /// Abandons the stroke in progress.
    void ClearTempGraphics();
    bool IsStrokeEnded() const { return !draft_; }
    /// Draws the live line anew; a move only adds its own segment.
    void DrawOnline();

    /// Puts the live strokes on the virtual canvas; with an area of the day, only those that reach it.
    void DrawAll(const std::optional<QRectF>& area = {});

    int StrokeIndex() const { return live_; }
    bool HasStrokesToRedo() const { return live_ < std::ssize(strokes_); }
    /// Takes strokes back or brings them back, within those that the layer holds.
    void UpdateStrokeIndex(int delta);
    std::vector<MyDataClass::InkStroke> LiveStrokes() const;
    /// The points of the stroke in progress, else of the last live stroke; none on an empty day.
    std::vector<MyDataClass::InkPoint> Data() const;
    /// Measures the live strokes' rectangles again for the present cell size.
    void RegetRectList();

    // These take the index of a live stroke; `Insert` also takes `StrokeIndex`.
    const Stroke& StrokeAt(int index) { return built(index); }
    const QPainterPath& GetDataAt(int index) { return built(index).outline; }
    double GetScaleFactorAt(int index);
    Stroke Remove(int index);
    void Insert(int index, Stroke stroke);
    void SetColorAt(int index, int colorIndex);

    /// The nearest point of the strokes whose rectangles hold the position.
    StrokeHit TryToSelect(QPointF padPoint);
    /// The strokes with a point inside the rectangle, in ascending order.
    std::vector<int> TryToSelectRect(const QRectF& padRect);

    static int getScaleCode();

private:
    struct Draft {
        MyDataClass::InkStroke ink;
        /// Every sample, kept or not, in pad pixels.
        std::vector<QPointF> samples;
    };

    void keep(QPointF padPoint);
    Stroke& built(int index);
    /// Builds the live strokes that need it, side by side.
    void buildAll();
    void fill(Stroke& stroke);
    /// Gives those without a texture theirs, each from its own seed.
    void texture(std::span<Stroke* const> strokes);

    int index_;
    Platform::Graphics& online_;
    Platform::Graphics& canvas_;
    Model& model_;
    std::vector<Stroke> strokes_;
    int live_ = 0;
    bool loaded_ = false;
    std::optional<Draft> draft_;
};

} // namespace MyScene::InkPanel
