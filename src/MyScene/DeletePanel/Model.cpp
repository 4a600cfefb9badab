/*
 * Derives the arrow's limit from the cell size and drops the view's parts before the base class
 * disposes.
 */
#include "MyScene/DeletePanel/Model.h"

#include "MyClass/Shell/App.h"
#include "MyDataClass/CalPos.h"

namespace MyScene::DeletePanel {

void Model::Resize() {
    GridMax = MyDataClass::GridColumns * MyClass::App::CellSize();
}

void Model::Dispose() {
    Ctx = {};
    ModelBase::Dispose();
}

} // namespace MyScene::DeletePanel
