/*
 * Turns the stored rows of a window of days into a list of placed items and draws that list into
 * the label bitmap. `init` has to come first, since it sets the cell size by which rows are
 * placed, makes the bitmap and fetches the label sheet. A select then takes one path: its rows are
 * placed, drawn if asked, announced and answered. Selects that draw belong to `requests_` and the
 * others to the object itself, so `Forget` can drop the first kind alone.
 */
#include "MyClass/Calendar/MyPlot.h"

#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Pictures.h"

#include <algorithm>

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {
namespace {

using Item = MyPlot::Item;

// A label is placed and hit by a third of the cell rounded down; the picture drawn at its corner is the
// sheet's whole tile, which is a pixel larger at cell 128.
std::optional<QSize> sizeOfLayer(int layer, int s) {
    switch (layer) {
    case ItemLayer::Color: return QSize(s / 3, s / 3);
    case ItemLayer::Text: return QSize(s, s / 4);
    case ItemLayer::Emoji: return QSize(s / 2, s / 2);
    default: return std::nullopt;
    }
}

// X and Y are offsets in cells, and the result is centred on the point they give. The half cell
// added across is the bitmap's left margin, and the whole cell added down is the row above the
// first week. At cell 96, column 2 and X 0.5 give 3 cells, or 288; a stamp 32 wide then starts at
// 272.
QRect rectOf(const MyData& item, CalPosMN cell, QSize size, int s) {
    // A damaged row may lie anywhere; kept near the bitmap, its edges cannot overflow.
    const auto corner = [s](double cells, int extent) {
        // The 1e-9 lifts a product that floating point left a hair below a whole pixel.
        return toInt(toInt(std::clamp(cells, -100.0, 100.0) * s + 1e-9) - extent / 2.0);
    };
    return {QPoint(corner(cell.m + 0.5 + item.X, size.width()), corner(cell.n + 1 + item.Y, size.height())),
            size};
}

template <class Field>
auto fieldOf(const std::vector<Item>& items, Field field) {
    // `front` is only named inside `decltype` and never runs, so an empty list is fine and gives
    // an empty result.
    std::vector<decltype(field(items.front()))> values(items.size());
    std::transform(items.begin(), items.end(), values.begin(), field);
    return values;
}

// Colour stamps are left out because their pictures come from the label sheet, not from the text
// renderer. `Foresee` and `drawItems` both build their labels here, so what is prepared ahead has
// the same form as what is drawn later.
std::vector<A_TextLabelRender::Label> labelsOf(const MyDataList& items) {
    std::vector<A_TextLabelRender::Label> labels;
    for (const MyDataPtr& item : items) {
        if (item->Layer == ItemLayer::Text || item->Layer == ItemLayer::Emoji)
            labels.push_back({item->Text, item->Layer == ItemLayer::Emoji, item->Value, item->Zindex});
    }
    return labels;
}

template <class Matches>
const Item* firstOf(const std::vector<Item>& items, Matches matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

QRect MyPlot::PlaceOf(const MyData& item, CalPosMN cell, int gridSize) {
    const auto size = sizeOfLayer(item.Layer, gridSize);
    return size ? rectOf(item, cell, *size, gridSize) : QRect();
}

void MyPlot::ReadyBitmap(int gridSize) {
    BitmapData::readyRecycled(BitmapColumns * gridSize, BitmapRows * gridSize);
}

void MyPlot::init(const QString& scale) {
    // The new scale is stored in the same step that compares it with the old one.
    const bool resized = std::exchange(scale_, scale) != scale;
    gridSize_ = toInt(scale);
    dstBmp_ = BitmapData::recycled(BitmapColumns * gridSize_, BitmapRows * gridSize_);
    if (labelSheet_ && !resized) {
        dispatch(INIT_COMPLETE);
        return;
    }
    // Dropped before the load, so that another `init` at this size loads again instead of
    // announcing a sheet that has not arrived.
    labelSheet_ = {};
    Pictures::loadBuiltIn(MyRes::Pictures::labels(gridSize_), this, [this](const BitmapData& sheet) {
        labelSheet_ = sheet;
        // The old rectangles were measured in cells of the former size.
        items_.clear();
        dispatch(INIT_COMPLETE);
    });
}

void MyPlot::Labels(const DateTable& window, Done done) {
    window_ = window;
    select(true, std::move(done));
}

void MyPlot::Foresee(const DateTable& window) {
    // Neither `window_` nor the list is touched, so the month on show stays as it is. A failed
    // forecast is simply ignored.
    MySqlite::getInstance().selectLooks(window.itemsFrom(), window.itemsUntil(), requests_.get(),
                                        [](bool ok, const MyDataList& rows) {
                                            if (ok)
                                                App::TextLabelRender->PrepareAhead(labelsOf(rows));
                                        });
}

void MyPlot::Replot(Done done) {
    select(true, std::move(done));
}

void MyPlot::Reselect(Done done) {
    select(false, std::move(done));
}

void MyPlot::select(bool redraw, Done done) {
    // The window is copied into the answer, because a later `Labels` may replace `window_` before
    // these rows arrive, and they must be placed by the table they were selected for.
    auto answer = [this, redraw, window = window_, done = std::move(done)](bool ok, const MyDataList& rows) {
        // After a failure the list is kept if it belongs to this same window; otherwise `place`
        // clears it, so that another month's items are not shown here.
        if (ok || window.first() != listedFrom_)
            place(rows, window);
        // Drawn after a failure too: `init` may have made a new empty bitmap, and the items that
        // were kept have to appear on it.
        if (redraw)
            drawItems();
        dispatch(PLOT_COMPLETE, Outcome(ok));
        // An empty `std::function` throws when called, and `done` is optional.
        if (done)
            done(ok);
    };
    MySqlite::getInstance().select(window_.itemsFrom(), window_.itemsUntil(), redraw ? requests_.get() : this,
                                   std::move(answer));
}

void MyPlot::Forget() {
    // Destroying the old owner drops the answers tied to it; the new one serves the requests that
    // follow.
    requests_ = std::make_unique<Object>();
}

void MyPlot::place(const MyDataList& rows, const DateTable& window) {
    listedFrom_ = window.first();
    items_.clear();
    // The rows come by date, and the cell of a day is found once.
    std::optional<QDateTime> lastDate;
    // Stays empty for a day outside the window, and the rows of that day are then skipped.
    std::optional<CalPosMN> cell;
    for (const MyDataPtr& row : rows) {
        if (lastDate != row->Date) {
            lastDate = row->Date;
            cell = window.cellOf(row->Date);
        }
        if (!cell || !sizeOfLayer(row->Layer, gridSize_))
            continue;
        // A stamp is drawn by its `Label` alone. The text fields are blanked in the shared record
        // itself, so whoever holds the record sees them blank.
        if (row->Layer == ItemLayer::Color) {
            row->Value = 0;
            row->Zindex = 0;
            row->Text.clear();
        }
        items_.push_back({row, PlaceOf(*row, *cell, gridSize_)});
    }
}

void MyPlot::drawItems() {
    dstBmp_.clear();
    // The renderer gets the labels of the whole list before the first of them is drawn.
    App::TextLabelRender->Prepare(labelsOf(GetDataList()));
    for (const Item& item : items_) {
        const MyData& data = *item.data;
        const QPoint at = item.rect.topLeft();
        if (data.Layer == ItemLayer::Text)
            App::TextLabelRender->DrawAt(dstBmp_, at.x(), at.y(), data.Text, data.Value, data.Zindex);
        else if (data.Layer == ItemLayer::Emoji)
            App::TextLabelRender->DrawEmojiAt(dstBmp_, at.x(), at.y(), data.Text);
        else if (data.Label >= 0 && data.Label < MyRes::LabelSheet::Count)
            dstBmp_.blendPixels(labelSheet_, MyRes::LabelSheet::label(gridSize_, data.Label), at);
    }
}

// The search runs in drawing order, so where rectangles overlap the item drawn earliest is the one
// found.
const Item* MyPlot::itemAt(QPointF point, std::optional<int> layer) const {
    return firstOf(items_, [&](const Item& item) {
        return (!layer || item.data->Layer == *layer) && contains(item.rect, point);
    });
}

const Item* MyPlot::itemWithId(int id) const {
    return firstOf(items_, [id](const Item& item) { return item.data->Id == id; });
}

// The vector is new but its records are shared with the list. As long as no select is answered in
// between, an index means the same item here, in `GetRectList` and in `GetLayerList`.
MyDataList MyPlot::GetDataList() const {
    return fieldOf(items_, [](const Item& item) { return item.data; });
}

std::vector<QRect> MyPlot::GetRectList() const {
    return fieldOf(items_, [](const Item& item) { return item.rect; });
}

std::vector<int> MyPlot::GetLayerList() const {
    return fieldOf(items_, [](const Item& item) { return item.data->Layer; });
}

} // namespace MyClass
