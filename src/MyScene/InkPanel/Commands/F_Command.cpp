/*
 * Turns a command type into a command object. A table pairs types with functions that construct
 * the matching class from the context, and the first match wins. The base class at the end binds
 * the model and the logic for the commands derived from it.
 */
#include "MyScene/InkPanel/Commands/F_Command.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyScene/InkPanel/Commands/StrokeCommands.h"
#include "MyScene/InkPanel/Commands/ViewCommands.h"

using namespace EVENT;

namespace MyScene::InkPanel {
namespace {

// Gives each constructor the same signature, so that a plain function pointer can stand in the
// table.
template <class T>
std::shared_ptr<ICommand> make(const CommandContext& context) {
    return std::make_shared<T>(context);
}

struct Maker {
    QLatin1String type;
    std::shared_ptr<ICommand> (*make)(const CommandContext&);
};

constexpr Maker Makers[] = {
    {CmdType::UpdateLineColor, make<X_UpdateLineColor>},
    {CmdType::AddStroke, make<X_AddStroke>},
    {CmdType::DeleteStroke, make<X_DeleteStroke>},
    {CmdType::DeleteStrokeMulti, make<X_DeleteStrokeMulti>},
    {CmdType::ChangeStyle_Color, make<X_ChangeLineStyle>},
    {CmdType::ChangeDrawMode, make<X_ChangeDrawMode>},
    {CmdType::ChangeSelectMode, make<X_ChangeSelectMode>},
    {CmdType::ChangeRegionSelectMode, make<X_ChangeRegionSelectMode>},
    {CmdType::ChangeSubgrid, make<X_ChangeSubgrid>},
    {CmdType::MoveOnCalendar, make<X_MoveOnCalendar>},
    {CmdType::SelectLayer, make<X_SelectLayer>},
    {CmdType::SelectSubLayer, make<X_SelectSubLayer>},
};

} // namespace

std::shared_ptr<ICommand> F_Command::Create(const QString& type, const CommandContext& context) {
    // This stands apart from the table because its constructor takes the scene change, not the
    // whole context.
    if (type == CmdType::ChangeScene)
        return std::make_shared<MyClass::X_ChangeScene>(context.change);
    for (const Maker& maker : Makers) {
        if (type == maker.type)
            return maker.make(context);
    }
    return nullptr;
}

// Both pointers are dereferenced here, so the context must carry a model and a logic.
InkCommand::InkCommand(const CommandContext& context)
    : Command(context.logic), model_(*context.model), logic_(*context.logic) {}

void InkCommand::Execute() {
    Redo();
    PutSelf();
}

} // namespace MyScene::InkPanel
