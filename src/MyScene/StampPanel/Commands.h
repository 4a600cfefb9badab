#pragma once

#include "EVENT/Command.h"
#include "MyScene/StampPanel/Model.h"

/// The commands that change the model. They finish at once, and leave the undo stack with their scene.
namespace MyScene::StampPanel {

struct Context {
    Model& model;
    Platform::Weak<MyInterface::ILogic> logic;
};

/// Takes one stamp out of the list and puts it back. A full list refuses the stamp, and then there is nothing
/// to take out either.
class StampListCommand : public EVENT::Command {
protected:
    explicit StampListCommand(const Context& context) : Command(context.logic), model_(context.model) {}

    Model& model() const { return model_; }
    /// Makes the stamp at that index the command's own.
    void adopt(int index);
    void takeOut();
    void putBack();

private:
    Model& model_;
    ListedStamp stamp_;
    int index_ = 0;
};

/// Appends the typed stamp. When the model refuses it there is no undo step.
class X_RegistNewStamp : public StampListCommand {
public:
    explicit X_RegistNewStamp(const Context& context) : StampListCommand(context) {}

    void Execute() override;
    void Undo() override { takeOut(); }
    void Redo() override { putBack(); }
};

class X_RemoveStamp : public StampListCommand {
public:
    X_RemoveStamp(const Context& context, int index) : StampListCommand(context) { adopt(index); }

    void Execute() override;
    void Undo() override { putBack(); }
    void Redo() override { takeOut(); }
};

class X_ClearTextInput : public EVENT::Command {
public:
    explicit X_ClearTextInput(const Context& context)
        : Command(context.logic), model_(context.model), text_(model_.inputText()) {}

    void Execute() override;
    void Undo() override { model_.UpdateInputText(text_); }
    void Redo() override { model_.UpdateInputText({}); }

private:
    Model& model_;
    QString text_;
};

/// Gives favourite slots other entries.
class FavouritesCommand : public EVENT::Command {
public:
    void Execute() override;
    void Undo() override;
    void Redo() override;

protected:
    explicit FavouritesCommand(const Context& context) : Command(context.logic), model_(context.model) {}
    void change(int slot, const QString& entry);

private:
    struct Change {
        int slot;
        QString before;
        QString after;
    };

    Model& model_;
    std::vector<Change> changes_;
};

class X_RegistFavStamp : public FavouritesCommand {
public:
    X_RegistFavStamp(const Context& context, int slot, int listIndex) : FavouritesCommand(context) {
        change(slot, context.model.GetLabelAt(listIndex));
    }
};

class X_RemoveFavStamp : public FavouritesCommand {
public:
    X_RemoveFavStamp(const Context& context, int slot) : FavouritesCommand(context) { change(slot, {}); }
};

class X_MoveFavStamp : public FavouritesCommand {
public:
    X_MoveFavStamp(const Context& context, int target, int source) : FavouritesCommand(context) {
        change(source, {});
        change(target, context.model.GetFavLabelAt(source));
    }
};

} // namespace MyScene::StampPanel
