#pragma once

#include "EVENT/Command.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyDataClass/CalPos.h"
#include "MyScene/Shared/Periods.h"

namespace MyScene::StampPanel {

struct StampDrop {
    QString entry;
    bool isLabel = false;
    MyDataClass::CalPosMN calPosMN;
    /// On the calendar panel.
    QPointF calPosXY;
};

/// Stores a dropped stamp as an item, and opens the pop-up for it. A label takes the place of the one in its
/// quarter of the day, and the periods around it are numbered anew, all in one transaction.
class X_InsertMyData : public EVENT::Command {
public:
    X_InsertMyData(Platform::Weak<MyInterface::ILogic> logic, const StampDrop& drop);

    void Execute() override;
    void Undo() override;
    void Redo() override;

private:
    using Work = void (X_InsertMyData::*)(MyClass::MySqlite::Edit&);

    void planPeriods();
    void write(MyClass::MySqlite::Edit& edit);
    void takeBack(MyClass::MySqlite::Edit& edit);
    void store(Work work, std::function<void(bool ok)> answer);

    Platform::Weak<MyInterface::ILogic> logic_;
    StampDrop drop_;
    MyDataClass::MyData item_;
    MyDataClass::MyDataPtr replaced_;
    /// What is left of the replaced label's period.
    Shared::Renumbering neighbours_;
    /// The new label's period, without that label.
    Shared::Renumbering run_;
};

} // namespace MyScene::StampPanel
