#pragma once

#include "MyClass/MainPage/LabelDrag.h"
#include "MyInterface/IHub.h"
#include "MyInterface/ILogic.h"

#include <QDateTime>

namespace MyClass {

class Model;
class VM_MainPage;

/// Carries out what the main page and its hub ask.
class Logic : public MyInterface::ILogic {
public:
    Logic(VM_MainPage& page, Model& model) : page_(page), model_(model) {}

    void Dispose() override {}
    void CheckUndoRedo() override;
    void Undo();
    void Redo();

    /// Opens the scene that the setting "input_mode" names, on that day.
    void GoInputPage(const std::optional<QDateTime>& date);
    void ChangeScene(const MyInterface::SceneChange& change);

    void MovePrevMonth();
    void MoveNextMonth();

    /// Counts this start as a day of use when the last one counted is more than 24 hours ago.
    static void SetAccessCounter();
    /// Asks for a rating when enough days have been counted.
    void CheckRateMe();

    void ShowCreditURL();
    /// The back key: the information page first, then the end.
    void ShowCreditURLorQuit();
    static void HideCreditURL();
    /// A month moved under a shown information page leaves it on top.
    static void RaiseCreditURL();
    static void Quit();

    void HidePopup();
    void ShowMemoEditor();
    /// Also stores the memo.
    void HideMemoEditor();
    void ShowMenu();
    void HideMenu();
    void PageUp();
    void PageDown();

    /// Starts dragging that colour label.
    void CreateStampHolder(int index);

    /// Empties what the composers have cached.
    static void Restart(int locale);

private:
    void onDropped(const LabelDrop& drop);

    VM_MainPage& page_;
    Model& model_;
};

} // namespace MyClass
