#pragma once

#include "EVENT/Command.h"
#include "Platform/Core/Run.h"

#include <vector>

namespace EVENT {

/// The app's one undo stack: done commands lie before the cursor, undone ones from it on.
class CommandStack {
public:
    static CommandStack& GetInstance() { return Platform::perRun<CommandStack>(); }

    /// Drops the undone commands and appends this one.
    void Put(std::shared_ptr<ICommand> command);
    /// Move the cursor and return the command that it passed; null at either end.
    std::shared_ptr<ICommand> Prev();
    std::shared_ptr<ICommand> Next();
    bool HasPrev() const { return cursor_ > 0; }
    bool HasNext() const { return cursor_ < commands_.size(); }
    void Clear();

private:
    friend Command;
    friend Platform::PerRun;
    CommandStack() = default;

    std::vector<std::shared_ptr<ICommand>> commands_;
    std::size_t cursor_ = 0;
    /// Counts the clearings.
    std::uint64_t generation_ = 0;
};

/// What every hub does with "Undo" and "Redo": steps over one command if it allows that, then lets `logic`
/// (which may be null) refresh its buttons. For any other type it does nothing and returns false.
bool RunUndoRedo(const QString& type, Platform::Weak<MyInterface::ILogic> logic = {});

inline constexpr int UndoCell = 2;
inline constexpr int RedoCell = 3;

/// Makes a header bar's undo and redo cells follow the stack.
template <class HeaderBar>
void RefreshUndoButtons(HeaderBar& header) {
    const auto show = [&header](int cell, bool possible) {
        if (possible)
            header.SetOffAt(cell);
        else
            header.SetInabledAt(cell);
    };
    show(UndoCell, CommandStack::GetInstance().HasPrev());
    show(RedoCell, CommandStack::GetInstance().HasNext());
}

} // namespace EVENT
