/*
 * Shows the chosen period as a button that opens a list of periods above it. A click on an entry
 * goes to the hub as a command and changes no mark here; the caption and the check mark follow
 * when the model announces `Change::Period`. Sizes flow downwards: `C_Period::Resize` has the list
 * lay out its entries and gives the button its size, and each row draws itself in `SetSize`.
 */
#include "MyScene/StatPanel/C_Period.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "MyScene/StatPanel/Counting.h"
#include "MyScene/StatPanel/Model.h"
#include "MyShape/ToolIcons.h"
#include "UTIL/CharMap.h"

using namespace MyInterface;
using namespace Platform;
using MyClass::App;
using UTIL::CharMap;

namespace MyScene::StatPanel {

namespace {

// In landscape this puts each unit in a column of its own, so the list must hold the periods in
// groups of three.
constexpr int EntriesPerColumn = 3;

/// Purple, in a pale and then a dark outline.
void drawPixelText(Bitmap& target, const QString& text) {
    // The dot is given for a cell of 192: 10 × 8 there, 5 × 4 at 96.
    const double scale = App::CellSize() / 192.0;
    const QSizeF dot = QSizeF(10, 8) * scale;
    // In font pixels, after each character of a text such as "12 M".
    constexpr std::array Gaps{2, 1, 1, 0};

    // One spare column per character is enough for the uneven gaps. In "12 M" the last character
    // starts at 3 × `fontWidth` + 4 and ends exactly at the right edge; characters beyond the
    // table have a gap of 1.
    BitmapData picture((CharMap::fontWidth + 1) * dot.width() * static_cast<double>(text.size()),
                       CharMap::fontHeight * dot.height());
    int column = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Without smoothing, the enlarged font pixels keep their hard edges.
        picture.draw(CharMap::getInstance().GetCharBmpOf(text[i]),
                     scaleThenMove(dot.width(), dot.height(), column * dot.width()),
                     {.smooth = false, .colorTransform = ColorTransform::tint(0x8E24AA)});
        column += CharMap::fontWidth + (i < std::ssize(Gaps) ? Gaps[i] : 1);
    }
    target.setBitmapData(picture);

    const auto glow = [scale](Rgb color, double alpha) {
        return GlowFilter{color, alpha, 12 * scale, 12 * scale, 16 * scale};
    };
    target.setFilters({glow(0xF3E5F5, 1), glow(0x000000, 0.7)});
}

std::unique_ptr<IShape> rowIcon(bool isLabel) {
    if (isLabel)
        return std::make_unique<MyShape::S_Triangle>("up");
    return std::make_unique<MyShape::S_Check>();
}

} // namespace

PeriodRow::PeriodRow(Kind kind, const QString& name, QString text, Rgb fill)
    : kind_(kind), text_(std::move(text)), fill_(fill),
      button_(kind == Kind::Label ? -1 : 0, rowIcon(kind == Kind::Label)) {
    setName(name);
    // In landscape the check mark's cell reaches under the text.
    addChild(button_);
    addChild(caption_);
    // The label keeps its triangle, while an entry starts unmarked. The row's ground and caption
    // are not drawn before `SetSize`.
    SetState(kind == Kind::Label);
}

// The whole row is redrawn because the caption is centred by its width.
void PeriodRow::UpdateLabel(const QString& text) {
    text_ = text;
    Resize();
}

void PeriodRow::SetSize(QSizeF size) {
    size_ = size;
    Resize();
}

void PeriodRow::Resize() {
    const double cell = App::CellSize();
    const bool isLabel = kind_ == Kind::Label;
    const QRectF area({}, size_);

    graphics().clear();
    graphics().beginFill(fill_, 0.5);
    graphics().drawRect(area);
    graphics().endFill();
    if (!isLabel) {
        graphics().lineStyle(1, 0xA1887F);
        graphics().moveTo(0, area.bottom());
        graphics().lineTo(area.right(), area.bottom());
    }

    drawPixelText(caption_, text_);
    // The label's text moves a quarter cell left to make room for the triangle. In a label of 384
    // × 96, a caption 100 wide goes to 142 − 24 = 118, and the button to 288.
    caption_.setPosition((area.width() - caption_.width()) / 2 - (isLabel ? cell / 4 : 0),
                         (area.height() - caption_.height()) / 2);
    button_.Resize();
    button_.setPosition(isLabel ? area.width() - cell : 0, (area.height() - cell) / 2);
}

B_ListRoot::B_ListRoot(const QString& text) : PeriodRow(Kind::Label, "top", text, 0xFFFFFF) {}

// The index picks the unit from `Periods`, so the texts must come in that table's order. Weeks get
// a darker ground, which sets them off from their neighbours.
B_ListItem::B_ListItem(int index, const QString& text)
    : PeriodRow(Kind::Entry, "item-" + QString::number(index), text,
                Periods.at(index).unit == Unit::Week ? 0xBCAAA4 : PanelBeige),
      index_(index) {}

B_MenuPanel::B_MenuPanel(const QStringList& texts) {
    // A deque keeps its elements in place as it grows, so the entries already added as children
    // stay valid.
    for (const QString& text : texts)
        addChild(entries_.emplace_back(static_cast<int>(entries_.size()), text));
    addChild(pointer_);
}

void B_MenuPanel::SetUnselectedAll() {
    for (B_ListItem& entry : entries_)
        entry.SetState(false);
}

void B_MenuPanel::Resize() {
    // Built anew for a new cell size, the list marks no entry until the period changes.
    const int before = std::exchange(cell_, App::CellSize());
    // `before` is 0 on the first call, so the mark that the constructor of `C_Period` has set
    // survives it.
    if (before != 0 && before != cell_)
        SetUnselectedAll();
    const int count = static_cast<int>(entries_.size());
    const int rows = App::IsLandscape() ? EntriesPerColumn : count;
    const QSizeF entrySize = App::CellSize() * (App::IsLandscape() ? QSizeF(3, 1.5) : QSizeF(6.5, 1));
    size_ = {};
    for (B_ListItem& entry : entries_) {
        // In portrait `rows` is the whole count, so all entries fall in column 0. In landscape
        // entry 4 is in column 1, row 1, at 3 and 1.5 cells.
        const int column = entry.index() / rows;
        entry.SetSize(entrySize);
        entry.setPosition(column * entrySize.width(), entry.index() % rows * entrySize.height());
        size_ = size_.expandedTo(entrySize + QSizeF(entry.x(), entry.y()));
    }

    const double border = frameThickness();
    graphics().clear();
    graphics().lineStyle(border, FrameBrown);
    graphics().beginFill(0xFCF9EB);
    // The border lies outside the entries, so `width()` and `height()` need no allowance for it.
    graphics().drawRect(QRectF({}, size_).adjusted(-border, -border, border, border));
    graphics().endFill();

    drawPointer();
    // The list starts 2.5 cells left of the button, so 4.5 here is 2 on the button, its middle.
    pointer_.setPosition(4.5 * App::CellSize(), size_.height() + border);
}

void B_MenuPanel::drawPointer() {
    constexpr Rgb Pale = 0xEFEBE9;
    const double size = 0.33 * App::CellSize();
    Graphics& graphics = pointer_.graphics();
    const auto drawSides = [&](Rgb color) {
        graphics.lineStyle(frameThickness(), color);
        graphics.moveTo(-size / 2, 0);
        graphics.lineTo(0, size);
        graphics.lineTo(size / 2, 0);
    };
    graphics.clear();
    // The pale top side opens the panel's border.
    graphics.beginFill(Pale);
    drawSides(Pale);
    graphics.endFill();
    // The brown goes over the two slanting sides alone, leaving the top open towards the list.
    drawSides(FrameBrown);
}

C_Period::C_Period(Model& model, IHub& hub)
    : ChoiceControl(model, hub, {Change::Period}), list_(Model::GetPeriodList()), label_(model.GetPeriod()) {
    list_.setVisible(false);
    list_.setFilters({DropShadowFilter{}});
    addChild(list_);
    addChild(label_);
    setFilters({DropShadowFilter{}});
    // Marks before the first `Resize`, as the list would otherwise open without a check mark.
    markChosen();
    C_Period::Resize();
}

void C_Period::Resize() {
    const double cell = App::CellSize();
    const QSizeF size(4 * cell, cell);
    list_.Resize();
    // Needs the list's new height. The gap of 0.45 cells holds the border and the pointer: at 96
    // it is 43, of which they take about 37.
    list_.setPosition(-2.5 * cell, -0.45 * cell - list_.height());
    label_.SetSize(size);
    drawFramedPanel(graphics(), {{}, size});
}

void C_Period::OnNotified(const QString& name, const Notice& /*data*/) {
    if (name != Change::Period)
        return;
    label_.UpdateLabel(model().GetPeriod());
    markChosen();
}

void C_Period::onClick(PointerEvent& click) {
    if (const auto* entry = dynamic_cast<const B_ListItem*>(click.target))
        hub().Send(EVENT::CmdType::MenuClick, entry->index());
    // Toggling on any click also closes the list after a choice.
    list_.setVisible(!list_.isVisible());
}

void C_Period::markChosen() {
    // Entries do not know of each other, so the old mark has to be cleared here.
    list_.SetUnselectedAll();
    list_.SetSelectedAt(model().GetPeriodIdx());
}

} // namespace MyScene::StatPanel
