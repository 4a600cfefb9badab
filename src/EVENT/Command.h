#pragma once

#include "MyInterface/ILogic.h"

#include <cstdint>
#include <memory>

namespace EVENT {

class ICommand {
public:
    virtual ~ICommand() = default;
    /// Does the action for the first time.
    virtual void Execute() = 0;
};

class IUndo : public ICommand {
public:
    virtual void Undo() = 0;
};

class IRedo : public IUndo {
public:
    virtual void Redo() = 0;
};

/// The base of every undoable command. It lives in a `std::shared_ptr` and belongs to the scene in which it
/// was made: once the stack has been cleared, it still finishes its writes but touches no stack and no scene.
///
///     store.insert(item, this, [this, keep = shared_from_this()](bool ok) { if (ok) PutSelf(); });
class Command : public Platform::Object, public IRedo, public std::enable_shared_from_this<Command> {
public:
    /// The stack has not been cleared since this command was made, so its scene is still shown.
    bool IsCurrent() const;

protected:
    /// `logic`, if given, refreshes its buttons whenever one of the calls below changes the stack.
    explicit Command(Platform::Weak<MyInterface::ILogic> logic = {});

    /// Puts the command on the undo stack, unless it is no longer current.
    void PutSelf();
    /// For an undo or redo that has failed, at once or in its answer: moves the cursor back over this
    /// command.
    void UndoFailed();
    void RedoFailed();

private:
    void refreshButtons();

    Platform::Weak<MyInterface::ILogic> buttonKeeper_;
    std::uint64_t generation_;
};

/// Makes a command and executes it.
template <class T, class... Args>
std::shared_ptr<T> Execute(Args&&... args) {
    auto command = std::make_shared<T>(std::forward<Args>(args)...);
    command->Execute();
    return command;
}

} // namespace EVENT
