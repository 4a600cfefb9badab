#pragma once

#include "EVENT/Command.h"

#include <QString>

namespace MyScene::Inking {

class InkPad_Logic;

struct CommandContext {
    /// Leads to the model and the view.
    InkPad_Logic& logic;
    /// The palette index, for the two colour commands.
    int id = 0;
};

struct F_Command {
    /// "UpdateLineColor" (the pen), "AddStroke" (one just drawn), "DeleteStroke" and "ChangeStyle_Color" (the
    /// selected stroke); null for any other type. A command stays with the layer that is current now.
    static std::shared_ptr<EVENT::IRedo> Create(const QString& type, const CommandContext& context);
};

} // namespace MyScene::Inking
