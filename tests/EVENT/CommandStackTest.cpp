/*
 * Checks undo and redo with short scripts of one-character steps. `play` gives each step to the
 * device in a run of its own, and `Append` changes `Logic::text` in a posted task, so a command
 * enters the stack only once its answer has come. The stack shows its state through the header
 * cells, and `play` returns them behind the text.
 */
#include "EVENT/CommandStack.h"

#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace EVENT;

namespace {

/// A scene with a text that commands append to, and a header that is its own.
struct Logic : MyInterface::ILogic {
    void Dispose() override {}
    void CheckUndoRedo() override { RefreshUndoButtons(*this); }
    void SetOffAt(int cell) { header[cell] = u'+'; }
    void SetInabledAt(int cell) { header[cell] = u'-'; }

    QString header = "....";
    QString text;
    bool storeFails = false;
};

/// Works from the answer queue, as the commands that write to the database do.
class Append : public Command {
public:
    Append(Logic& logic, char letter) : Command(&logic), logic_(logic), letter_(letter) {}

    void Execute() override {
        // `keep` holds the command until the posted task has run, since `this` alone would not
        // keep it alive.
        Platform::post([this, keep = shared_from_this()] {
            logic_.text += letter_;
            PutSelf();
        });
    }
    void Undo() override {
        Platform::post([this, keep = shared_from_this()] {
            if (logic_.storeFails)
                UndoFailed();
            else
                logic_.text.chop(1);
        });
    }
    void Redo() override {
        Platform::post([this, keep = shared_from_this()] {
            if (logic_.storeFails)
                RedoFailed();
            else
                logic_.text += letter_;
        });
    }

private:
    Logic& logic_;
    char letter_;
};

// An `ICommand` but no `Command`, so it offers no undo.
struct Final : ICommand {
    void Execute() override {}
};

class UndoStack : public testing::Test {
protected:
    /// Small letters are appended; '<' undoes and '>' redoes. Gives the text and the two buttons.
    QString play(std::string_view steps) {
        for (const char step : steps) {
            device.run([&] {
                if (step == '<' || step == '>')
                    RunUndoRedo(step == '<' ? "Undo" : "Redo", &logic);
                else
                    Execute<Append>(logic, step);
            });
        }
        // The last two cells are undo and redo: "a+-" means that 'a' can be undone and nothing
        // redone.
        return logic.text + logic.header.right(2);
    }

    Testing::TestDevice device;
    Logic logic;
};

} // namespace

TEST_F(UndoStack, StepsBothWaysAndANewCommandDropsTheUndone) {
    EXPECT_EQ(play("<>"), "--");
    EXPECT_EQ(play("abc"), "abc+-");
    EXPECT_EQ(play("<<"), "a++");
    // The 'd' drops the undone 'b' and 'c', so '>' finds nothing to redo.
    EXPECT_EQ(play("d>"), "ad+-");
    EXPECT_EQ(play("<<<"), "-+");
    EXPECT_EQ(play(">>>"), "ad+-");
    EXPECT_FALSE(RunUndoRedo("Back", &logic));
}

TEST_F(UndoStack, ACommandThatCannotBeUndoneStaysDone) {
    play("a");
    CommandStack::GetInstance().Put(std::make_shared<Final>());
    // Neither '<' gets past the command on top, so the 'a' below it stays too.
    EXPECT_EQ(play("<<"), "a+-");
}

TEST_F(UndoStack, AFailedStepPutsTheCursorBack) {
    play("ab<");
    logic.storeFails = true;
    // The failed undo leaves the cursor behind 'a' and the failed redo leaves it before 'b', so
    // the last '>' can still bring 'b' back.
    EXPECT_EQ(play("<"), "a++");
    EXPECT_EQ(play(">"), "a++");
    logic.storeFails = false;
    EXPECT_EQ(play(">"), "ab+-");
}

TEST_F(UndoStack, ACommandAnsweredAfterASceneChangeFinishesButIsNotPut) {
    device.run([this] {
        Execute<Append>(logic, 'a');
        // Clears the stack before the posted task runs: the letter still arrives, but '<' has
        // nothing to undo.
        CommandStack::GetInstance().Clear();
    });
    EXPECT_EQ(play("<"), "a--");
}
