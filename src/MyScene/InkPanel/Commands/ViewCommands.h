/*
 * Makes changes of mode, zoom and day undoable. A command reads the earlier state from the model
 * when it is constructed, so it must be made before that state changes. Undo and redo then hand a
 * complete state to the logic, with no inverse step to work out. The step of the day cursor stands
 * outside this scheme and only forwards its direction.
 */
#pragma once

#include "MyScene/InkPanel/Commands/F_Command.h"
#include "MyScene/InkPanel/Logic.h"

// These change where and how one draws, not what is drawn. Each remembers the state before and after it.
namespace MyScene::InkPanel {

// The target mode is a template argument, so the context's index and text play no part.
template <Mode After>
class X_ChangeMode : public InkCommand {
public:
    explicit X_ChangeMode(const CommandContext& context) : InkCommand(context), before_(model().PadMode()) {}

    void Undo() override {
        // What was picked in the mode being undone must not stay picked in the earlier one.
        logic().selection().Clear();
        logic().EnterMode(before_);
    }
    void Redo() override { logic().EnterMode(After); }

private:
    Mode before_;
};

using X_ChangeDrawMode = X_ChangeMode<Mode::Draw>;
using X_ChangeSelectMode = X_ChangeMode<Mode::ArrowSelect>;
using X_ChangeRegionSelectMode = X_ChangeMode<Mode::RegionSelect>;

// Both values are whole magnifications, so one pair of undo and redo serves a zoom step and a jump
// to a sub-cell alike.
class ZoomCommand : public InkCommand {
public:
    void Undo() override { logic().navigation().ShowZoom(before_); }
    void Redo() override { logic().navigation().ShowZoom(after_); }

protected:
    ZoomCommand(const CommandContext& context, const Magnification& after)
        : InkCommand(context), before_(model().Zoom()), after_(after) {}

private:
    Magnification before_;
    Magnification after_;
};

class X_ChangeSubgrid : public ZoomCommand {
public:
    // The base is not built yet when its arguments are evaluated, so the zoom comes from
    // `context.model`, not from `model()`.
    explicit X_ChangeSubgrid(const CommandContext& context)
        : ZoomCommand(context, context.model->Zoom().after(context.text)) {}
};

class X_SelectSubLayer : public ZoomCommand {
public:
    explicit X_SelectSubLayer(const CommandContext& context)
        : ZoomCommand(context, context.model->Zoom().at(context.index)) {}
};

/// The switch of days.
class X_SelectLayer : public InkCommand {
public:
    // Here the context's index is the day to show.
    explicit X_SelectLayer(const CommandContext& context)
        : InkCommand(context), before_(model().CurrLayerIndex()), after_(context.index) {}

    void Undo() override { logic().navigation().ShowDay(before_); }
    void Redo() override { logic().navigation().ShowDay(after_); }

private:
    int before_;
    int after_;
};

/// A step of the day cursor. The undo entry is the switch of days that follows it.
class X_MoveOnCalendar : public EVENT::ICommand {
public:
    // The context is kept by value, since `Execute` reads it after the constructor has returned.
    explicit X_MoveOnCalendar(CommandContext context) : context_(std::move(context)) {}

    void Execute() override { context_.logic->navigation().StepOnCalendar(context_.text); }

private:
    CommandContext context_;
};

} // namespace MyScene::InkPanel
