/*
 * Shows picture buttons in a grid, with a cursor frame that moves separately from the focus. A
 * click on an active button focuses it and sends its name to the hub, but leaves the other buttons
 * alone; `FocusAt` clears those and brings the cursor along. Drawings go into a button's picture
 * through one transform that all buttons share.
 */
#include "MyScene/InkPanel/Extras/C_Thumbnails.h"

using namespace CONST::COLOR;
using namespace Platform;

namespace MyScene::InkPanel {
namespace {

constexpr Rgb IdleFrame = 0xB2EBF2;
constexpr Rgb CursorFrame = 0x7B1FA2;
constexpr double MarginLeft = 16;

} // namespace

// The colour has no alpha of its own, so full opacity is added for the picture's fill.
B_BtnWithBmp::B_BtnWithBmp(const QString& name, MyInterface::IHub& hub, const PictureButtonContext& context)
    : hub_(hub), context_(context),
      picture_(BitmapData(context.frame.width(), context.frame.height(), 0xFF000000 | context.backColor)) {
    setName(name);
    picture_.setPosition(context.frame.topLeft());
    addChild(picture_);
    drawFrame(IdleFrame);
    on(Events::Click, this, &B_BtnWithBmp::OnClick);
    // Leaving restores the frame that the focus calls for, so the orange of hovering does not
    // stick.
    on(Events::PointerOut, this, [this] { drawFrame(focused_ ? RED : IdleFrame); });
    on(Events::PointerOver, this, [this] {
        if (active_)
            drawFrame(ORANGE);
    });
}

void B_BtnWithBmp::ClearFocus() {
    focused_ = false;
    Refresh();
}

void B_BtnWithBmp::OnClick() {
    // Buttons start inactive, and until `SetActive` a click neither focuses nor sends.
    if (!active_)
        return;
    SetFocus();
    drawFrame(RED);
    hub_.Send(cmdType_, name());
}

void B_BtnWithBmp::Refresh() {
    drawFrame(IdleFrame);
}

void B_BtnWithBmp::Redraw() {
    picture_.setWidth(context_.frame.width());
    picture_.setHeight(context_.frame.height());
}

void B_BtnWithBmp::drawFrame(Rgb color) {
    graphics().clear();
    graphics().lineStyle(context_.lineWidth, color);
    graphics().drawRect(context_.frame);
}

C_Thumbnails::C_Thumbnails(QString kind, QStringList names, int columns, MyInterface::IHub& hub,
                           const ThumbnailsContext& context)
    : kind_(std::move(kind)), origin_(MarginLeft, context.marginTop) {
    // At least one column, since the row count divides by it.
    columns = std::max(columns, 1);
    if (names.isEmpty()) {
        for (int column = 0; column < columns; ++column)
            names.append(QString::number(column));
    }
    // Rounds up, so that a part-filled row counts: 7 names in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    grid_ = {{columns * context.itemSize.width(), rows * context.itemSize.height()}, columns, rows};

    const PictureButtonContext button{.frame = {{}, context.itemSize}};
    for (int index = 0; index < names.size(); ++index) {
        buttons_.push_back(std::make_unique<B_BtnWithBmp>(names[index], hub, button));
        buttons_.back()->SetActive(true);
        buttons_.back()->setPosition(origin_ + grid_.cell(index).topLeft());
        addChild(*buttons_.back());
    }
    cursor_.graphics().lineStyle(6, CursorFrame);
    cursor_.graphics().drawRect(button.frame);
    addChild(cursor_);
    // The list of names was filled above if it was empty, so there is a button 0 to stand on.
    placeCursor(0);
}

B_BtnWithBmp* C_Thumbnails::ButtonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[static_cast<std::size_t>(index)].get()
                                                      : nullptr;
}

// The shared scale builds up: after two calls of `SetScale(0.5)` a drawing appears at a quarter of
// its size.
void C_Thumbnails::Draw(int index, const DisplayObject& drawing) {
    if (const B_BtnWithBmp* button = ButtonAt(index))
        button->Data().draw(drawing, transform_);
}

void C_Thumbnails::ActivateNewLayer(int index) {
    if (const B_BtnWithBmp* button = ButtonAt(index))
        active_ = button->Data();
}

void C_Thumbnails::FocusAt(int index) {
    B_BtnWithBmp* focused = ButtonAt(index);
    // Leaving before the loop keeps the present focus and cursor when the index names no button.
    if (!focused)
        return;
    for (const auto& button : buttons_) {
        if (button.get() != focused)
            button->ClearFocus();
    }
    focused->SetFocus();
    placeCursor(index);
}

// Keeps `index_` and the frame in step. `MoveCursor` comes straight here, so it changes no
// button's focus.
void C_Thumbnails::placeCursor(int index) {
    index_ = index;
    cursor_.setPosition(origin_ + grid_.cell(index).topLeft());
}

} // namespace MyScene::InkPanel
