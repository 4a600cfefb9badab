#pragma once

#include "MyInterface/IView.h"
#include "MyInterface/ModelBase.h"

#include <QStringList>

namespace MyScene::Header {
class W_Header;
}

namespace MyScene::StatPanel {

class C_ColorStamps;
class C_LineChart;
class C_Period;
class C_Selector;

/// What the model notifies.
namespace Change {
inline constexpr QLatin1String LabelSelected{"label_selected"};
inline constexpr QLatin1String LabelName{"changed"};
inline constexpr QLatin1String Period{"period_changed"};
inline constexpr QLatin1String IsAccumulate{"isAccumulate_changed"};
} // namespace Change

/// The parts of the view, through which the logic reaches them.
struct ViewRegistry {
    Platform::Weak<Header::W_Header> header;
    Platform::Weak<C_LineChart> lineChart;
    Platform::Weak<C_ColorStamps> stampPanel;
    Platform::Weak<C_Selector> selector1;
    Platform::Weak<C_Period> period;
};

/// The user's choices. They are read from the settings once and written back on every change, so there is
/// never anything to save.
class Model : public MyInterface::ModelBase, public MyInterface::IResize {
public:
    static constexpr Platform::EventType<> ShouldUpdateChanged{"shouldUpdateChanged"};

    Model();

    const std::vector<bool>& GetLabelBoolList() const { return labelsOn_; }
    QString GetLabelNameAt(int label) const { return labelNames_.value(label); }
    bool IsSingleLabelSelected() const;
    /// Flips that label's switch.
    void SetSelectedLabel(int label);

    static QStringList GetPeriodList();
    int GetPeriodIdx() const { return periodIdx_; }
    QString GetPeriod() const { return GetPeriodList()[periodIdx_]; }
    /// Ignores an index outside the list.
    void SetPeriodAt(int index);

    bool GetIsAccumulate() const { return isAccumulate_; }
    void SetIsAccumulate(bool accumulate);

    /// The chart is animated while this is on.
    bool ShouldUpdate() const { return shouldUpdate_; }
    void SetShouldUpdate(bool update);

    void Resize() override {}
    void Dispose() override;

    ViewRegistry Ctx;

private:
    QStringList labelNames_;
    std::vector<bool> labelsOn_;
    int periodIdx_;
    bool isAccumulate_;
    bool shouldUpdate_ = false;
};

} // namespace MyScene::StatPanel
