#pragma once

#include "MyClass/Calendar/C_InkBitmap.h"
#include "MyClass/MainPage/C_ColorStamps.h"
#include "MyClass/MainPage/LabelDrag.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/Menu/W_Menu.h"

namespace MyClass {

/// The main page's controls, apart from the calendar. It has no display object of its own.
class View : public MyInterface::IResize {
public:
    View(Platform::Sprite& page, CalendarSurface& surface, Model& model, MyInterface::IHub& hub);

    /// The label bar and the header; the dot menu closes.
    void Show();
    /// Takes off the label bar and the dot menu.
    void Hide();
    void Resize() override;

    /// The dot menu takes the header's place.
    void ShowMenu();
    void HideMenu();

    C_InkBitmap& GetInkBitmap() { return inkBitmap_; }
    LabelDrag& GetDrag() { return drag_; }
    C_ColorStamps& GetColorStamps() { return colorStamps_; }
    MyScene::Header::W_Header& GetHeader() { return header_; }

private:
    void fitMenu();

    Platform::Sprite& page_;
    C_InkBitmap inkBitmap_;
    LabelDrag drag_;
    C_ColorStamps colorStamps_;
    MyScene::Header::W_Header header_;
    MyScene::Menu::W_Menu dotMenu_;
    bool menuFits_ = false;
};

} // namespace MyClass
