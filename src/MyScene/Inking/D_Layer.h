#pragma once

#include "MyScene/Inking/Stroke.h"
#include "Platform/Display/Graphics.h"

namespace MyScene::Inking {

class InkPad_Model;

/// A stroke with what is built from it.
struct DrawnStroke {
    Stroke data;
    QPainterPath outline;
    /// Around its points, with a margin for picking.
    QRectF rect;
};

/// Both are -1 when nothing was hit.
struct Hit {
    int strokeIndex = -1;
    int pointIndex = -1;
};

/// One layer of the pad. It turns a pointer trace into a stroke and keeps the strokes: first the shown ones,
/// then those that are undone.
class D_Layer {
public:
    /// The trace in progress is drawn on `online`, finished strokes on `canvas`. All layers share the two.
    D_Layer(int index, Platform::Graphics& online, Platform::Graphics& canvas, InkPad_Model& model)
        : index_(index), online_(online), canvas_(canvas), model_(model) {}

    int Idx() const { return index_; }
    static double Scale() { return 1; }

    // The stroke in progress, in pad pixels.
    void AddDataBegin(double x, double y);
    void AddDataMove(double x, double y);
    /// Drops the undone strokes, adds the new one and leaves it alone on the canvas.
    void AddDataEnd();
    /// Adds the first point again.
    void CloseStroke();
    bool IsStrokeEnded() const { return samples_.isEmpty(); }
    /// The points kept so far.
    std::vector<Point>& Data() { return open_.points; }
    void DrawOnline();

    const std::vector<DrawnStroke>& Strokes() const { return strokes_; }
    const DrawnStroke& StrokeAt(int index) const { return strokes_.at(static_cast<std::size_t>(index)); }
    const QPainterPath& GetDataAt(int index) const { return StrokeAt(index).outline; }
    /// How many strokes are shown.
    int StrokeIndex() const { return shown_; }
    void UpdateStrokeIndex(int delta);
    /// These take the position of a shown stroke.
    DrawnStroke Remove(int index);
    void Insert(int index, DrawnStroke stroke);
    void SetStyle(int index, PadStyle style);

    /// Draws the shown strokes on the canvas.
    void DrawAll();
    /// The point nearest to (x, y) among the shown strokes whose rectangles hold it.
    Hit TryToSelect(double x, double y) const;
    void RegetRectList();

    /// Replaces the strokes; all of the new ones are shown.
    void Load(const D_LayerData& stored);
    void Clear();

private:
    /// Seeds the generators from where a stroke begins, and draws its width from them.
    double seedWidth(QPointF start, int thickness);
    void keep(QPointF sample);
    void fill(const DrawnStroke& stroke);

    int index_;
    Platform::Graphics& online_;
    Platform::Graphics& canvas_;
    InkPad_Model& model_;

    std::vector<DrawnStroke> strokes_;
    int shown_ = 0;

    Stroke open_;
    QPolygonF samples_;
    double width_ = 0;
};

} // namespace MyScene::Inking
