#pragma once

#include "MyClass/Storage/DateTable.h"
#include "MyDataClass/MyData.h"
#include "Platform/Core/Events.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

namespace MyClass {

/// The items of the 42 days shown, and the label bitmap into which they are drawn.
///
/// That bitmap is 8 × 7 cells: it has half a cell of margin at both sides, so the point (x, y) of the
/// calendar panel is its point (x + s/2, y). All rectangles and points here are in its pixels.
class MyPlot : public Platform::EventDispatcher {
public:
    /// Comes before `init` returns when the cell size is unchanged, so listen first.
    static constexpr Platform::EventType<> INIT_COMPLETE{"initComplete"};
    /// Not ok when the select failed. The items then stay as they were, unless they are another month's.
    static constexpr Platform::EventType<Platform::Outcome> PLOT_COMPLETE{"plotComplete"};

    struct Item {
        /// Shared: a memo written to it shows in the list. Every select makes new records.
        MyDataClass::MyDataPtr data;
        QRect rect;
    };
    /// Answers the one request that it is given to, after `PLOT_COMPLETE`. It always runs, unless `Forget`
    /// comes first.
    using Done = std::function<void(bool ok)>;

    static MyPlot& getInstance() { return Platform::perRun<MyPlot>(); }

    /// Where an item stored against that cell is drawn in the label bitmap; empty for a layer drawn
    /// elsewhere.
    static QRect PlaceOf(const MyDataClass::MyData& item, MyDataClass::CalPosMN cell, int gridSize);
    /// Makes a new empty label bitmap. Another cell size also empties the list.
    void init(const QString& scale);
    /// Readies the pixels of the label bitmap that `init` will make at that cell size.
    static void ReadyBitmap(int gridSize);
    /// Selects and draws the days of that table, which is the window from then on.
    void Labels(const DateTable& window, Done done = {});
    /// Starts making the pictures of that table's text labels and stamps, for a `Labels` that follows other
    /// work.
    void Foresee(const DateTable& window);
    /// Selects the window again and redraws the same bitmap.
    void Replot(Done done = {});
    /// Selects the window again and leaves the bitmap alone.
    void Reselect(Done done = {});
    /// Drops the drawings and forecasts under way, unanswered: they were asked for by a main page that a
    /// restart is freeing, and would draw with its text renderer, whereas the list outlives the page. A
    /// `Reselect` draws nothing and goes on.
    void Forget();

    Platform::BitmapData dstBmp() const { return dstBmp_; }
    const QString& GetScale() const { return scale_; }

    /// By date, which is also the drawing order. Its elements and the pointers below last until the next
    /// select is answered.
    const std::vector<Item>& items() const { return items_; }
    /// The first item whose rectangle holds the point, of any layer or of one `ItemLayer`; or null.
    const Item* itemAt(QPointF point, std::optional<int> layer = {}) const;
    const Item* itemWithId(int id) const;

    /// One field of every item, as it is now.
    MyDataClass::MyDataList GetDataList() const;
    std::vector<QRect> GetRectList() const;
    std::vector<int> GetLayerList() const;

private:
    friend Platform::PerRun;
    MyPlot() = default;

    /// The label bitmap's size, in cells.
    static constexpr int BitmapColumns = 8;
    static constexpr int BitmapRows = 7;

    void select(bool redraw, Done done);
    void place(const MyDataClass::MyDataList& rows, const DateTable& window);
    void drawItems();

    QString scale_;
    int gridSize_ = 0;
    Platform::BitmapData labelSheet_;
    Platform::BitmapData dstBmp_;
    DateTable window_;
    /// The first day of the window that the items were selected for.
    QDateTime listedFrom_;
    std::vector<Item> items_;
    /// Owns the answers that draw.
    std::unique_ptr<Platform::Object> requests_ = std::make_unique<Platform::Object>();
};

} // namespace MyClass
