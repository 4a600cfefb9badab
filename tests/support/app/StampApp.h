#pragma once

#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/StampPanel/View.h"
#include "support/app/TestApp.h"

namespace Testing {

/// The app, with what a finger does in the emoji and text scenes.
class StampApp : public TestApp {
public:
    using TestApp::TestApp;
    using View = MyScene::StampPanel::View;

    static constexpr int Emoji = 'E';
    static constexpr int Text = 'T';
    static constexpr int Slide = 450;
    /// At cell size 96 it shows all six weeks.
    static constexpr QSize TallStage{720, 1800};

    static View& view() {
        if (auto* shown = findShown<View>())
            return *shown;
        throw std::runtime_error("No stamp scene is shown");
    }
    static int cell() { return MyClass::App::CellSize(); }
    static bool isOverlayOpen() { return MyClass::App::mainPage->IsOverlayOpen(); }
    static Platform::TextInput& field() { return *findAll<Platform::TextInput>(view()).at(0); }

    void enterWith(int sceneKey, const QStringList& stamps) {
        MyRes::WriteStamps(sceneKey == Text ? MyRes::StampList::Text : MyRes::StampList::Emoji, stamps);
        key(sceneKey);
    }
    /// As the settings hold it once the models are saved.
    static QStringList saved(MyRes::StampList list) {
        MyClass::App::SaveModels();
        return MyRes::ReadStamps(list);
    }

    static QPointF stamp(int index) { return middleOf(view().stamps, index); }
    static QPointF slot(int index) { return middleOf(view().favourites, index); }
    static QPointF trash() { return view().delBtn.area().center(); }
    static QPointF preview() {
        return findShown<MyScene::StampPanel::B_StampBtn>()->boundsIn(Platform::stage()).center();
    }

    /// Picks up what is at `from` and keeps the button down with the stamp's picture at `to`.
    void carry(QPointF from, QPointF to) {
        press(from);
        move(from + to - view().holder.DropPoint());
    }
    void letGo() { release(stage().pointerPosition()); }
    void drop(QPointF from, QPointF to) {
        carry(from, to);
        letGo();
    }
    void place(QPointF from, QPointF to) {
        drop(from, to);
        tapPopup("OK");
    }

    void openPanel() {
        tap(view().addBtn);
        advance(Slide);
    }
    void tapButton(const QString& label) { tap(*view().inputPanel.childByName(label)); }
    void closePanel() {
        tapButton("▼");
        advance(Slide);
    }
    void undo() { tapHeader(2); }
    void redo() { tapHeader(3); }

private:
    static QPointF middleOf(const Platform::Sprite& board, int index) {
        const auto place = MyDataClass::CalPosMN::fromIndex(index);
        return board.localToGlobal(QPointF(place.m + 0.5, place.n + 0.5) * cell());
    }
};

} // namespace Testing
