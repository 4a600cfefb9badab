/*
 * Lays out the bar of colour labels and reports which one is pressed. Every change of size goes
 * through `Redraw`, which paints the bar, fills the pictures and names, and only then places them.
 * Placing also measures the areas that answer a press, so those always follow the latest layout.
 */
#include "MyClass/MainPage/C_ColorStamps.h"

#include "EVENT/CmdType.h"
#include "MyClass/MainPage/Layouts.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/Shell/App.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using CONST::_const::NumOfLabels;

namespace MyClass {
namespace {

constexpr Rgb BarColor = 0xFCF9EB;

} // namespace

C_ColorStamps::C_ColorStamps(Model& model, MyInterface::IHub& hub) : model_(model), hub_(hub) {
    for (Bitmap& picture : pictures_)
        addChild(picture);
    for (TextField& name : names_)
        addChild(name);
    RegisterEvents();
}

void C_ColorStamps::Resize() {
    const int s = App::CellSize();
    // Standing up, the bar reaches past its cells to take in the names and the last label, which a bar of
    // one cell by six would leave sticking out of it onto the white.
    if (App::IsLandscape())
        SetSize(1.25 * s, (NumOfLabels + 0.75) * s);
    else
        SetSize(stage().stageWidth(), s);
}

void C_ColorStamps::SetSize(double width, double height) {
    size_ = {width, height};
    Redraw();
}

void C_ColorStamps::Redraw() {
    graphics().clear();
    graphics().beginFill(BarColor);
    graphics().drawRect({QPointF(), size_});
    graphics().endFill();
    // The pictures must have their bitmaps before `SetLabelPos`, which derives the press areas
    // from their bounds.
    CreateLabels();
    SetLabelPos();
}

void C_ColorStamps::RefreshText() {
    for (int i = 0; i < NumOfLabels; ++i)
        names_[i].setText(App::Db->get(Setting::labelName(i)));
}

void C_ColorStamps::CreateLabels() {
    const double s = App::CellSize();
    for (int i = 0; i < NumOfLabels; ++i) {
        pictures_[i].setBitmapData(model_.GetStampBitmapData(i));
        names_[i].setStyle(
            {.family = CONST::_text::FONT, .size = 15 * s / 96, .bold = true, .align = Align::Center});
        names_[i].setBackground(BarColor);
        names_[i].setSize(0.95 * s, s / 4);
    }
    RefreshText();
}

void C_ColorStamps::SetLabelPos() {
    const double s = App::CellSize();
    const double middle = size_.width() / 2;
    placeOnPage(PagePart::ColorStampPanel, *this);
    for (int i = 0; i < NumOfLabels; ++i) {
        if (App::IsLandscape()) {
            pictures_[i].setPosition(s / 2, s * (i + 1.125));
            names_[i].setPosition(0.15 * s, s * (i + 0.85));
        } else {
            // The six columns are centred on the bar. Column i has its middle at i - 2.5 cells,
            // and the sixth is half of a picture a third of a cell wide. At cell 96 on a bar of
            // 600, the first column starts at 12 and its picture at 44.
            pictures_[i].setPosition(middle + s * (i - 2.5 - 1.0 / 6), s / 3);
            names_[i].setPosition(middle + s * (i - 3), 0);
        }
        // Widened so that a finger hits easily: at cell 96 a picture of 32 pixels answers over
        // 70.4 by 108.8. In landscape the rows are 96 apart, so neighbouring areas overlap a
        // little.
        hitRects_[i] = pictures_[i].boundsInParent().adjusted(-s / 5, -2 * s / 5, s / 5, 2 * s / 5);
    }
}

void C_ColorStamps::onPress(const PointerEvent& press) {
    const QPointF point = globalToLocal(press.stage);
    for (int i = 0; i < NumOfLabels; ++i) {
        // Where two areas overlap, the label with the lower index gets the press. A press outside
        // them all sends nothing.
        if (Platform::contains(hitRects_[i], point)) {
            hub_.Send(EVENT::CmdType::OnColorStampPressed, i);
            return;
        }
    }
}

} // namespace MyClass
