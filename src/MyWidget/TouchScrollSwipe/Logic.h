#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/IHub.h"
#include "MyInterface/ILogic.h"
#include "MyInterface/IModel.h"

namespace MyWidget::TouchScrollSwipe {

class W_TouchScrollSwipe;

/// Serves the header bar of the list's editor. It finds list and bar in the owner's model.
class Logic : public MyInterface::ILogic {
public:
    explicit Logic(MyInterface::IModel& model) : model_(&model) {}

    void Dispose() override { model_ = nullptr; }
    void CheckUndoRedo() override;

    void BackToListPage();
    void BackToMainPage();
    void Update(const MyDataClass::MyDataPtr& item);

private:
    template <class T>
    T* find(const QString& entry) const;

    Platform::Weak<MyInterface::IModel> model_;
};

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;

private:
    Logic& logic_;
};

} // namespace MyWidget::TouchScrollSwipe
