/*
 * Ties model, view, logic and key commands into one scene and takes them through a stage resize:
 * suspend and save first, then lay out and resume.
 */
#include "MyScene/InkPanel/VM_InkPad.h"

#include "MyClass/Shell/App.h"

namespace MyScene::InkPanel {

VM_InkPad::VM_InkPad()
    : stageEvents_({.key = [this](Platform::KeyEvent& key) { onKey(key); },
                    .layOut = [this] { layOut(); },
                    .begun = [this] { beforeResize(); }}) {
    // The hub is built before the logic, which needs the view, which needs the hub, so it gets the
    // logic only here.
    hub_.SetLogic(logic_);
    MyClass::App::AddModel(model_);
    layOut();
    stageEvents_.Listen();
}

void VM_InkPad::Dispose() {
    stageEvents_.Stop();
    logic_.Dispose();
    model_.Dispose();
    view_.Dispose();
}

void VM_InkPad::onKey(Platform::KeyEvent& key) {
    if (!logic_.IsDrawing())
        key_.Exec(key);
}

void VM_InkPad::beforeResize() {
    logic_.Suspend();
    // For another cell size the month's ink is drawn again from the files.
    model_.Save();
}

void VM_InkPad::layOut() {
    view_.Resize();
    logic_.Resume();
}

} // namespace MyScene::InkPanel
