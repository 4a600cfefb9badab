/*
 * Implements the page's undoable steps, moving the month and inserting a label, and the factory
 * that makes commands by type. A month step goes on the stack at once. An insertion waits for the
 * store to give it an id, and only then joins the stack, draws its label and opens the pop-up.
 * Store calls answer later through callbacks, each of which holds a shared pointer to its command.
 */
#include "MyClass/MainPage/Commands.h"

#include "EVENT/CmdType.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyClass/Storage/aUtil.h"
#include "MyInterface/IMainPage.h"

using namespace Platform;

namespace MyClass {

X_MoveMonth::X_MoveMonth(Weak<MyInterface::ILogic> logic, QDate oldMonth, QDate newMonth)
    : Command(std::move(logic)), oldMonth_(oldMonth), newMonth_(newMonth) {}

// The first run and every redo share one path, so both show the same month.
void X_MoveMonth::Execute() {
    PutSelf();
    Redo();
}

void X_MoveMonth::Undo() {
    App::mainPage->MoveCalendar(oldMonth_.year(), oldMonth_.month());
}

void X_MoveMonth::Redo() {
    App::mainPage->MoveCalendar(newMonth_.year(), newMonth_.month());
}

X_InsertMyData::X_InsertMyData(Context context) : Command(context.logic), context_(std::move(context)) {}

void X_InsertMyData::Execute() {
    const LabelDrop& drop = context_.drop;
    if (!drop.calPosMN)
        return;
    const double s = App::CellSize();
    item_.Label = drop.label;
    item_.Date = aUtil::GetItemDateFromMN(*drop.calPosMN);
    item_.Now = now();
    // The place is kept as a fraction of the cell, so it survives a change of cell size. With a
    // cell of 96, a centre at (240, 336) in column 2, row 2 gives 0.5 and 0.5; the extra 1 in the
    // next line skips the weekday row.
    item_.X = drop.calPosXY.X / s - drop.calPosMN->m;
    item_.Y = drop.calPosXY.Y / s - (drop.calPosMN->n + 1);

    // The captured pointer keeps the command alive until the answer comes. If the insertion fails,
    // nothing reaches the stack.
    App::sqlite->insert(item_, this, [this, keep = shared_from_this()](bool ok, int id) {
        if (ok)
            onInserted(id);
    });
}

void X_InsertMyData::onInserted(int id) {
    // The id comes before PutSelf, because Undo deletes by it.
    item_.Id = id;
    PutSelf();
    // The model is held weakly and may be gone by the time the store answers.
    if (auto* model = context_.model.get()) {
        // On the pixels where the month will draw the stored label: the carried picture may have lain
        // between two, and the label would move when the month is drawn again.
        const int s = App::CellSize();
        const QRect drawn = MyPlot::PlaceOf(item_, *context_.drop.calPosMN, s);
        model->AddColorStampBitmap(model->GetStampBitmapData(item_.Label),
                                   CalendarSurface::LabelsOrigin(s) + drawn.topLeft());
    }

    App::plots->Reselect([this, keep = shared_from_this()](bool /*ok*/) {
        const QPointF centre(context_.drop.calPosXY.X, context_.drop.calPosXY.Y);
        // Another step may have been taken while the labels were being read, and then no pop-up
        // opens for this one.
        if (IsCurrent())
            App::mainPage->ShowPopup(App::MainCalendarPanel->localToGlobal(centre), item_);
    });
}

void X_InsertMyData::Undo() {
    App::sqlite->deleteData(item_.Id, this, [this, keep = shared_from_this()](bool ok) {
        ok ? App::mainPage->RedrawLabels() : UndoFailed();
    });
}

void X_InsertMyData::Redo() {
    App::sqlite->replace(item_, this, [this, keep = shared_from_this()](bool ok) {
        ok ? App::mainPage->RedrawLabels() : RedoFailed();
    });
}

std::shared_ptr<EVENT::ICommand> F_Command::Create(const QString& type, X_InsertMyData::Context context) {
    if (type != EVENT::CmdType::InsertMyData)
        return nullptr;
    return std::make_shared<X_InsertMyData>(std::move(context));
}

std::shared_ptr<EVENT::ICommand> F_Command::Create(const QString& type, MyInterface::SceneChange context) {
    if (type != EVENT::CmdType::ChangeScene)
        return nullptr;
    return std::make_shared<X_ChangeScene>(std::move(context));
}

} // namespace MyClass
