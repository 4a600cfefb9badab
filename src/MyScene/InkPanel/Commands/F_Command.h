#pragma once

#include "EVENT/Command.h"
#include "MyInterface/IHub.h"

namespace MyScene::InkPanel {

class Logic;
class Model;

/// What a command is made from; each reads the fields that it needs. No command waits for an answer, and the
/// undo stack is emptied when the scene is left, so none outlives the model and the logic.
struct CommandContext {
    /// A palette index, a cell index or a sub-cell.
    int index = 0;
    /// A step of `CONST::EDIT` or a direction of `CONST::DIR`.
    QString text = {};
    MyInterface::SceneChange change = {};
    Model* model = nullptr;
    Logic* logic = nullptr;
};

struct F_Command {
    /// Null for a type of `EVENT::CmdType` that names no command of this scene.
    static std::shared_ptr<EVENT::ICommand> Create(const QString& type, const CommandContext& context);
};

/// A command whose first execution is a redo that puts it on the stack.
class InkCommand : public EVENT::Command {
public:
    void Execute() override;

protected:
    explicit InkCommand(const CommandContext& context);

    Model& model() const { return model_; }
    Logic& logic() const { return logic_; }

private:
    Model& model_;
    Logic& logic_;
};

} // namespace MyScene::InkPanel
