#pragma once

#include "MyScene/InkPanel/Commands/F_Command.h"
#include "MyScene/InkPanel/Strokes/D_Layer.h"

// A switch of days is a command too, and the stack replays in strict order. So whenever one of these is
// undone or redone, its day is on the pad and its strokes stand at the indices that it remembers.
namespace MyScene::InkPanel {

/// Changes the strokes of the day that is current when it is made.
class StrokeCommand : public InkCommand {
protected:
    explicit StrokeCommand(const CommandContext& context);

    D_Layer& layer() const { return layer_; }
    /// All that the live stroke covers, in day pixels.
    QRectF areaOf(int index) const;
    /// Shows the change within that area and marks the day for saving.
    void changed(const QRectF& area) const;
    /// The same for strokes that came or went: what is picked would point at others, so it goes.
    void restacked(const QRectF& area) const;

private:
    D_Layer& layer_;
};

/// Records the stroke that the layer has just taken.
class X_AddStroke : public StrokeCommand {
public:
    explicit X_AddStroke(const CommandContext& context) : StrokeCommand(context) {}

    void Execute() override;
    void Undo() override;
    void Redo() override;
};

/// Deletes the strokes picked with the rectangle; with none picked it is no undo entry.
class X_DeleteStrokeMulti : public StrokeCommand {
public:
    explicit X_DeleteStrokeMulti(const CommandContext& context);

    void Execute() override;
    void Undo() override;
    void Redo() override;

protected:
    /// In ascending order.
    X_DeleteStrokeMulti(const CommandContext& context, std::vector<int> indices)
        : StrokeCommand(context), indices_(std::move(indices)) {}

private:
    std::vector<int> indices_;
    /// The lowest index last.
    std::vector<D_Layer::Stroke> removed_;
};

/// Deletes the stroke picked with the arrow.
class X_DeleteStroke : public X_DeleteStrokeMulti {
public:
    explicit X_DeleteStroke(const CommandContext& context);
};

/// Gives the stroke picked with the arrow, and the selected pen, another colour. Each gets its own back.
class X_ChangeLineStyle : public StrokeCommand {
public:
    explicit X_ChangeLineStyle(const CommandContext& context);

    void Undo() override { paint(oldStrokeColor_, oldPenColor_); }
    void Redo() override { paint(newColor_, newColor_); }

private:
    void paint(int strokeColor, int penColor);

    int stroke_;
    int pen_;
    int oldStrokeColor_;
    int oldPenColor_;
    int newColor_;
};

/// Gives the pen that is selected when it is made another colour.
class X_UpdateLineColor : public InkCommand {
public:
    explicit X_UpdateLineColor(const CommandContext& context);

    void Undo() override;
    void Redo() override;

private:
    int pen_;
    int oldColor_;
    int newColor_;
};

} // namespace MyScene::InkPanel
