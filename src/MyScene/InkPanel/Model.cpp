/*
 * Holds the state of the ink scene and keeps it in step with the settings and the day files.
 * Layers are added in the order of the days, so a layer's position is its day index, and a day's
 * strokes are loaded when it first becomes current. A changed day is marked, and saving clears the
 * mark only once the export has succeeded. Changes of pen, colour and selection are stored first
 * and then notified, so listeners read the new state.
 */
#include "MyScene/InkPanel/Model.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/CalendarMonth.h"
#include "MyClass/Storage/R.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "Platform/Core/Numbers.h"
#include "UI/F_ColorPalette.h"

#include <algorithm>

using MyClass::App;
using MyClass::SettingKey;
using MyDataClass::InkStyle;

namespace MyScene::InkPanel {
namespace {

constexpr std::array<int, Model::PenCount> DefaultColors{15, 4, 16, 23};
constexpr int PenThickness = 10;

SettingKey selectedPenKey() {
    return "selectedStyleIconIdx";
}

SettingKey styleKeyOf(int pen) {
    return {"inkStyle", pen};
}

// A missing setting gets the standard pen before it is read. A stored colour outside the palette
// would break later lookups, so the whole standard pen replaces it.
InkStyle storedPen(int pen) {
    const InkStyle standard{.thickness = PenThickness,
                            .colorIndex = DefaultColors.at(static_cast<std::size_t>(pen)),
                            .scaleCode = D_Layer::getScaleCode()};
    App::Db->setDefault(styleKeyOf(pen), QString::number(standard.id()));
    const InkStyle stored = InkStyle::fromId(Platform::toUint(App::Db->get(styleKeyOf(pen))));
    return stored.colorIndex < InkStyle::ColorCount ? stored : standard;
}

} // namespace

Model::Model() : palette_(UI::F_ColorPalette::Create(CONST::PALETTE::BASIC27)) {
    for (int pen = 0; pen < PenCount; ++pen)
        pens_.at(static_cast<std::size_t>(pen)) = storedPen(pen);
    App::Db->setDefault(selectedPenKey(), "0");
    // A stored number that is no pen leaves the first one selected.
    if (const int pen = App::Db->getInt(selectedPenKey()); pen >= 0 && pen < PenCount)
        selectedPen_ = pen;
    if (const MyClass::CalendarMonth* shown = App::Cal.month())
        yearMonth_ = QString::number(shown->GetYear()) + u'-' + QString::number(shown->GetMonth());
}

double Model::GridScale() {
    // Cells of 32 pixels give scale 1: squares of 24, ten of which fill the pad's 240 pixels.
    return App::CellSize() / 32.0;
}

void Model::SetLineKind(const QString& kind) {
    prevLineKind_ = std::exchange(lineKind_, kind);
    isFill_ = kind == u"Fill" || kind == u"FillCurve";
}

void Model::Save() {
    for (const int index : dirty_.GetIndices()) {
        if (exporter_.ExportDateAt(index))
            dirty_.ClearBitAt(index);
        else
            MarkUnsaved();
    }
}

void Model::Dispose() {
    Save();
    // The resource loader holds on to a day that could not be written, and tries it again.
    dirty_.Clear();
    ModelBase::Dispose();
}

void Model::SetDirtyBit(int index) {
    dirty_.SetBitAt(index);
    MarkUnsaved();
}

void Model::AddGraphicsLayer(Platform::Graphics& online, Platform::Shape& virtualCanvas) {
    // The index is the layer count before adding. A deque leaves the layers already in it where
    // they are, so references to them stay valid.
    layers_.emplace_back(static_cast<int>(layers_.size()), online, virtualCanvas, *this);
}

void Model::SetCurrLayerIndex(int index) {
    if (index < 0 || index >= std::ssize(layers_))
        return;
    current_ = index;
    if (!CurrLayer().IsLoaded())
        loadCurrLayer();
}

bool Model::ReloadCurrLayer() {
    // A day that could not be written holds more than its file.
    if (CurrLayer().HasStrokesToRedo() || std::ranges::count(GetDirtyBitIndecis(), current_) > 0)
        return false;
    loadCurrLayer();
    return true;
}

void Model::loadCurrLayer() {
    const auto& day = App::R->InkDataList().at(static_cast<std::size_t>(current_));
    // A day without an entry gets empty data, which also counts for a reload: its old strokes are
    // replaced by none.
    CurrLayer().Load(day ? day->GetLastData() : MyDataClass::D_LayerData());
}

void Model::SetSelectedIcon(int pen) {
    if (pen < 0 || pen >= PenCount)
        return;
    selectedPen_ = pen;
    App::Db->setInt(selectedPenKey(), pen);
    MarkUnsaved();
    Notify(Notification::IconBtnSelected, {.index = pen});
}

void Model::SetLineColorIndex(int pen, int colorIndex) {
    InkStyle& style = pens_.at(static_cast<std::size_t>(pen));
    style.colorIndex = colorIndex;
    // The style's id is stored as one number, so the present scale code is renewed together with
    // the colour.
    style.scaleCode = D_Layer::getScaleCode();
    App::Db->setInt(styleKeyOf(pen), style.id());
    MarkUnsaved();
    Notify(Notification::LineColorChanged, {.index = pen, .color = GetLineColorAt(colorIndex)});
}

void Model::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    notifySelection();
}

void Model::SetSelectedIndexList(std::vector<int> indices) {
    selectedList_ = std::move(indices);
    notifySelection();
}

// Looks at both kinds of pick: clearing the arrow's index while the list still holds strokes is
// notified as a selection, not as its end.
void Model::notifySelection() {
    Notify(HasSelection() ? Notification::StrokeSelected : Notification::StrokeDeselected);
}

} // namespace MyScene::InkPanel
