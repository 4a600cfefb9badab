#pragma once

#include "Platform/Display/InputEvents.h"

class QKeyEvent;

namespace Platform {

/// The code is 0 for a key that the app has none for.
KeyEvent translateKey(const QKeyEvent& event);
/// Qt's code for one of the app's.
int qtKeyOf(int keyCode);

} // namespace Platform
