#pragma once

#include "EVENT/Command.h"
#include "MyClass/MainPage/LabelDrag.h"
#include "MyDataClass/MyData.h"
#include "MyInterface/IHub.h"

namespace MyClass {

class Model;

/// One step of the month by arrow, mini calendar or key. Each month is given by its first day.
class X_MoveMonth : public EVENT::Command {
public:
    X_MoveMonth(Platform::Weak<MyInterface::ILogic> logic, QDate oldMonth, QDate newMonth);

    void Execute() override;
    void Undo() override;
    void Redo() override;

private:
    QDate oldMonth_;
    QDate newMonth_;
};

/// Stores a colour label that was dropped on a day, and opens the placement pop-up for it.
class X_InsertMyData : public EVENT::Command {
public:
    struct Context {
        Platform::Weak<Model> model;
        Platform::Weak<MyInterface::ILogic> logic;
        LabelDrop drop;
    };

    explicit X_InsertMyData(Context context);

    void Execute() override;
    void Undo() override;
    /// Under the first id, which the memo steps after this one still use.
    void Redo() override;

private:
    void onInserted(int id);

    Context context_;
    MyDataClass::MyData item_;
};

/// The page's commands by type. Null for a type that does not take that context; the caller executes.
struct F_Command {
    static std::shared_ptr<EVENT::ICommand> Create(const QString& type, X_InsertMyData::Context context);
    static std::shared_ptr<EVENT::ICommand> Create(const QString& type, MyInterface::SceneChange context);
};

} // namespace MyClass
