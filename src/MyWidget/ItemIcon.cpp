/*
 * Makes a picture of one cell by half a cell and lets the renderer for the item's layer draw into
 * it. The tops apply to dots and text labels only.
 */
#include "MyWidget/ItemIcon.h"

#include "MyClass/Calendar/A_DotRender.h"
#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Shell/App.h"

using MyClass::App;
namespace ItemLayer = MyDataClass::ItemLayer;

namespace MyWidget {

Platform::BitmapData DrawItemIcon(const MyDataClass::MyData& item, IconTops tops) {
    const int cell = App::CellSize();
    Platform::BitmapData picture(cell, cell / 2.0);
    // A widget may follow a change of cell size before the month does.
    App::TextLabelRender->Resize();
    // An item on a layer other than these three gets the picture with nothing drawn. The offsets
    // are whole pixels: a cell of 96 puts a dot at 32 and an emoji at 24.
    if (item.Layer == ItemLayer::Color)
        MyClass::A_DotRender::getInstance().DrawAt(picture, cell / 3, tops.dot, item.Label);
    else if (item.Layer == ItemLayer::Text)
        App::TextLabelRender->DrawAt(picture, 0, tops.textLabel, item.Text, item.Value, item.Zindex);
    else if (item.Layer == ItemLayer::Emoji)
        App::TextLabelRender->DrawEmojiAt(picture, cell / 4, 0, item.Text, item.Value, item.Zindex);
    return picture;
}

} // namespace MyWidget
