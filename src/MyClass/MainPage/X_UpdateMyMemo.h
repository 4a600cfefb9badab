#pragma once

#include "EVENT/Command.h"
#include "MyDataClass/MyData.h"
#include "MyInterface/IModel.h"

namespace MyClass {

/// Stores one item's memo as an undoable step. It joins the undo stack once the store has confirmed it.
///
/// A memo that could not be stored is kept for the rest of the run, whatever becomes of its editor and its
/// scene, and is tried again at every `SaveEditedMemo` and whenever the models are saved.
class X_UpdateMyMemo : public EVENT::Command {
public:
    struct Context {
        /// Its memo list, if it has one under "item_list", is refreshed.
        Platform::Weak<MyInterface::IModel> model;
        Platform::Weak<MyInterface::ILogic> logic;
        int id = 0;
        QString newMemo;
        std::optional<QString> oldMemo;
        /// The record that the editor shows, which need not be the item list's; may be null.
        MyDataClass::MyDataPtr edited;
    };

    explicit X_UpdateMyMemo(Context context);

    void Execute() override;
    void Undo() override;
    void Redo() override;

    /// All that a model's `Save` has to do for its memo editor: when "isChanged" is set, stores `text` for
    /// the item under "selected_data" (a `MyDataPtr`) and clears the flag.
    static void SaveEditedMemo(MyInterface::IModel& model, Platform::Weak<MyInterface::ILogic> logic,
                               const QString& text);
    static void RetryUnsaved();

private:
    void store(const std::optional<QString>& memo, std::function<void(bool ok)> answer);
    void redraw(const std::optional<QString>& memo);

    Context context_;
    bool isRetry_ = false;
};

} // namespace MyClass
