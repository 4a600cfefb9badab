/*
 * Moves a cursor through one list of commands to undo and redo them. RunUndoRedo steps the cursor
 * first and then calls the command it passed, so a command that fails steps it back through
 * UndoFailed or RedoFailed. A command adds itself with PutSelf, which works only while its
 * generation equals the stack's; Clear changes the latter.
 */
#include "EVENT/CommandStack.h"

#include "EVENT/CmdType.h"

namespace EVENT {

namespace {

void undoOne(CommandStack& stack) {
    if (!stack.HasPrev())
        return;
    if (const auto command = std::dynamic_pointer_cast<IUndo>(stack.Prev()))
        command->Undo();
    else
        stack.Next();
}

void redoOne(CommandStack& stack) {
    if (!stack.HasNext())
        return;
    if (const auto command = std::dynamic_pointer_cast<IRedo>(stack.Next()))
        command->Redo();
    else
        stack.Prev();
}

} // namespace

void CommandStack::Put(std::shared_ptr<ICommand> command) {
    // With three commands and the cursor at 1, the last two are dropped and the new one lands at
    // index 1.
    commands_.resize(cursor_);
    commands_.push_back(std::move(command));
    ++cursor_;
}

std::shared_ptr<ICommand> CommandStack::Prev() {
    return HasPrev() ? commands_[--cursor_] : nullptr;
}

std::shared_ptr<ICommand> CommandStack::Next() {
    return HasNext() ? commands_[cursor_++] : nullptr;
}

void CommandStack::Clear() {
    cursor_ = 0;
    ++generation_;
    commands_.clear();
}

bool RunUndoRedo(const QString& type, Platform::Weak<MyInterface::ILogic> logic) {
    if (type == CmdType::Undo)
        undoOne(CommandStack::GetInstance());
    else if (type == CmdType::Redo)
        redoOne(CommandStack::GetInstance());
    else
        return false;
    if (logic)
        logic->CheckUndoRedo();
    return true;
}

Command::Command(Platform::Weak<MyInterface::ILogic> logic)
    : buttonKeeper_(std::move(logic)), generation_(CommandStack::GetInstance().generation_) {}

bool Command::IsCurrent() const {
    return generation_ == CommandStack::GetInstance().generation_;
}

void Command::PutSelf() {
    if (!IsCurrent())
        return;
    CommandStack::GetInstance().Put(shared_from_this());
    refreshButtons();
}

void Command::UndoFailed() {
    auto& stack = CommandStack::GetInstance();
    // If further undo steps or a Clear came before the failure, another command or none stands
    // here, and the cursor must stay.
    if (!stack.HasNext() || stack.commands_[stack.cursor_].get() != this)
        return;
    stack.Next();
    refreshButtons();
}

void Command::RedoFailed() {
    auto& stack = CommandStack::GetInstance();
    if (!stack.HasPrev() || stack.commands_[stack.cursor_ - 1].get() != this)
        return;
    stack.Prev();
    refreshButtons();
}

void Command::refreshButtons() {
    if (buttonKeeper_)
        buttonKeeper_->CheckUndoRedo();
}

} // namespace EVENT
