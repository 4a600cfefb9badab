#pragma once

#include "CONST/Const.h"
#include "MyInterface/IHub.h"
#include "MyInterface/ILogic.h"
#include "MyInterface/IView.h"
#include "MyInterface/ModelBase.h"

namespace MyScene::Header {
class W_Header;
}

namespace MyScene::LabelNamePanel {

class C_ColorStamps;
class C_InputArea;
class C_Pointer;

/// The names themselves live in the settings dictionary, so there is nothing to save here.
class Model : public MyInterface::ModelBase, public MyInterface::IResize {
public:
    static constexpr int NUM_STAMPS = CONST::_const::NumOfLabels;
    // Both carry the label's index.
    static constexpr QLatin1String LabelSelected{"label_selected"};
    static constexpr QLatin1String Changed{"changed"};

    /// The view's parts, through which the logic reaches them.
    struct Parts {
        C_InputArea* inputArea = nullptr;
        C_ColorStamps* stampPanel = nullptr;
        C_Pointer* pointer = nullptr;
        Header::W_Header* header = nullptr;
    };
    Parts Ctx;

    int GetSelectedLabel() const { return selected_; }
    /// Ignores an index that is no label.
    void SetSelectedLabel(int index);
    static QString GetLabelNameAt(int index);
    QString GetLabelName() const { return GetLabelNameAt(selected_); }
    void SetLabelName(const QString& text);

    void Resize() override {}
    void Dispose() override;

private:
    int selected_ = 0;
};

class Logic : public MyInterface::ILogic {
public:
    explicit Logic(Model& model) : model_(model) {}

    void SetProp(const MyInterface::PropChange& change);
    void SetText(const QString& text) { model_.SetLabelName(text); }
    /// Aims the pointer from the input area at the selected button.
    void PointColorBtn();
    static void BackToMainPage();

    void CheckUndoRedo() override;
    void Dispose() override {}

private:
    Model& model_;
};

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    Logic& logic_;
};

} // namespace MyScene::LabelNamePanel
