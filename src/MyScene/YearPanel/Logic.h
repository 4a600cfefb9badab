#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/ILogic.h"
#include "MyInterface/ModelBase.h"

namespace MyScene::YearPanel {

class Model : public MyInterface::ModelBase {
public:
    static constexpr QLatin1String YearUpdated{"update_year"};

    explicit Model(int year) : year_(year) {}

    int Year() const { return year_; }
    void UpdateYear(int year);

private:
    int year_;
};

class Logic : public MyInterface::ILogic {
public:
    /// `goBack`, unless it is empty, takes the place of the change to the main scene.
    Logic(Model& model, std::function<void()> goBack) : model_(model), goBack_(std::move(goBack)) {}

    /// Neither steps beyond the calendar's range; both step toward it from outside.
    void GoNextYear();
    void GoPrevYear();
    /// Shows that month on the main page and goes back.
    void MoveCalendar(int year, int month);
    void BackToMainPage();
    void Undo();
    void Redo();

    void CheckUndoRedo() override {}
    void Dispose() override {}

private:
    Model& model_;
    std::function<void()> goBack_;
};

class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(&logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;
    void Dispose() { logic_ = nullptr; }

private:
    Logic* logic_;
};

} // namespace MyScene::YearPanel
