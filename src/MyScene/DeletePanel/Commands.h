#pragma once

#include "EVENT/Command.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/IHub.h"
#include "MyScene/Shared/Periods.h"

namespace MyScene::Menu {
class W_Menu;
}

namespace MyScene::DeletePanel {

class Logic;

/// Deletes one item. When it is a day of a text label's period, the days before and after it become periods
/// of their own in the same transaction.
class X_DeleteLabel : public EVENT::Command {
public:
    struct Context {
        Platform::Weak<Logic> logic;
        /// Takes no input until the items have been drawn again.
        Platform::Weak<Menu::W_Menu> trash;
        MyDataClass::MyData myData;
    };

    explicit X_DeleteLabel(Context context);

    void Execute() override;
    void Undo() override;
    void Redo() override;

private:
    using Work = std::function<void(MyClass::MySqlite::Edit&)>;

    Work deletion() const;
    void store(Work work, std::function<void(bool ok)> answer);
    void resetScene();

    Context context_;
    /// Found once, by the first deletion.
    Shared::Renumbering neighbours_;
};

struct F_Command {
    using Context = std::variant<X_DeleteLabel::Context, MyInterface::SceneChange>;

    /// "DeleteLabel" or "ChangeScene"; null for another type, or for a context that does not go with it.
    static std::shared_ptr<EVENT::ICommand> Create(const QString& type, const Context& context);
};

} // namespace MyScene::DeletePanel
