#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace MyDataClass {

/// Values of `MyData::Label`; 0 to 5 are the colour labels.
namespace ItemLabel {
inline constexpr int Text = 10;
inline constexpr int Emoji = 20;
} // namespace ItemLabel

/// Values of `MyData::Layer`.
namespace ItemLayer {
inline constexpr int Color = 0;
inline constexpr int Text = 1;
inline constexpr int Emoji = 2;
} // namespace ItemLayer

/// Values of `MyData::Zindex`: a text label's place in a run of equal labels on adjacent days.
namespace PeriodPlace {
inline constexpr int Single = 0;
inline constexpr int First = 1;
inline constexpr int Middle = 2;
inline constexpr int Last = 3;
} // namespace PeriodPlace

struct MyData;
/// The item list, the cards and the commands share one record; `Clone` takes a snapshot.
using MyDataPtr = std::shared_ptr<MyData>;
using MyDataList = std::vector<MyDataPtr>;

/// One calendar item: a colour label, a text label or an emoji stamp on a day.
struct MyData {
    /// 0 until the item is stored.
    int Id = 0;
    int Label = 0;
    /// The date table's date of the item's cell.
    QDateTime Date;
    /// The item's centre from the cell's top-left corner, in cells.
    double X = 0;
    double Y = 0;
    /// When it was placed.
    QDateTime Now;
    int Zindex = 0;
    int Layer = 0;
    /// Palette index of a text label or stamp.
    int Value = 0;
    /// An item that never had a memo differs from one whose memo was emptied.
    std::optional<QString> Memo;
    QString Text;
    std::optional<QString> Link;

    MyDataPtr Clone() const { return std::make_shared<MyData>(*this); }
    QString toString() const;
    bool operator==(const MyData&) const = default;
};

} // namespace MyDataClass
