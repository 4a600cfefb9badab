#include "MyScene/Inking/Commands.h"

#include "EVENT/CmdType.h"
#include "MyScene/Inking/InkPad_View.h"

using namespace EVENT;

namespace MyScene::Inking {
namespace {

/// A pad lives to the end of the run, so its commands may refer to it plainly. They name strokes by position,
/// which holds because they are undone in order and a load empties the stack.
class PadCommand : public Command {
public:
    explicit PadCommand(const CommandContext& context) : context_(context), layer_(model().CurrLayer()) {}

    void Execute() override {
        Redo();
        PutSelf();
    }

protected:
    InkPad_Logic& logic() const { return context_.logic; }
    InkPad_Model& model() const { return logic().Model(); }
    D_Layer& layer() const { return layer_; }
    int color() const { return context_.id; }

private:
    CommandContext context_;
    D_Layer& layer_;
};

class Cmd_UpdateLineColor : public PadCommand {
public:
    using PadCommand::PadCommand;

    void Undo() override { choose(oldColor_); }
    void Redo() override { choose(color()); }

private:
    void choose(int index) {
        model().SetLineColorIndex(index);
        logic().View().ColorPicker().FocusAt(index);
    }

    int oldColor_ = model().LineColorIndex();
};

class Cmd_AddStroke : public PadCommand {
public:
    using PadCommand::PadCommand;

    // The layer holds the stroke already.
    void Execute() override { PutSelf(); }
    void Undo() override { step(-1); }
    void Redo() override { step(1); }

private:
    void step(int delta) {
        layer().UpdateStrokeIndex(delta);
        logic().RedrawLayer();
    }
};

class Cmd_DeleteStroke : public PadCommand {
public:
    using PadCommand::PadCommand;

    void Undo() override {
        layer().Insert(position_, removed_);
        logic().RedrawLayer();
    }

    void Redo() override {
        removed_ = layer().Remove(position_);
        logic().ClearSelection();
        logic().RedrawLayer();
    }

private:
    int position_ = model().SelectedIndex;
    DrawnStroke removed_;
};

/// The pen takes the colour too. The stroke stays selected, so that another colour can be tried.
class Cmd_ChangeLineStyle : public PadCommand {
public:
    using PadCommand::PadCommand;

    void Undo() override {
        model().SetLineColorIndex(oldColor_);
        restyle(oldStyle_);
    }

    void Redo() override {
        model().SetLineColorIndex(color());
        restyle(model().PenStyle());
    }

private:
    void restyle(PadStyle style) {
        layer().SetStyle(position_, style);
        logic().RedrawLayer();
        logic().View().SelectedShape().setVisible(false);
    }

    int position_ = model().SelectedIndex;
    int oldColor_ = model().LineColorIndex();
    PadStyle oldStyle_ = layer().StrokeAt(position_).data.style;
};

} // namespace

std::shared_ptr<IRedo> F_Command::Create(const QString& type, const CommandContext& context) {
    if (type == CmdType::UpdateLineColor)
        return std::make_shared<Cmd_UpdateLineColor>(context);
    if (type == CmdType::AddStroke)
        return std::make_shared<Cmd_AddStroke>(context);
    if (type == CmdType::DeleteStroke)
        return std::make_shared<Cmd_DeleteStroke>(context);
    if (type == CmdType::ChangeStyle_Color)
        return std::make_shared<Cmd_ChangeLineStyle>(context);
    return nullptr;
}

} // namespace MyScene::Inking
