#pragma once

#include "Platform/Core/Events.h"

namespace MyInterface {

/// Does a scene's work. It is a platform object already, so it can listen and be held weakly.
class ILogic : public Platform::EventDispatcher {
public:
    virtual void Dispose() = 0;
    /// Sets the scene's undo and redo buttons, if it has any: see `EVENT::RefreshUndoButtons`.
    virtual void CheckUndoRedo() = 0;
};

} // namespace MyInterface
