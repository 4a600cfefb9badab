#pragma once

#include "Platform/Display/InputEvents.h"

#include <QtGlobal>

class QKeyEvent;

namespace Platform {

/// The code is 0 for a key that the app has none for.
KeyEvent translateKey(const QKeyEvent& event);
/// Qt's code for one of the app's.
int qtKeyOf(int keyCode);

/// Tells the repeats of a key held down from fresh presses. An X display repeats a key as a release and a
/// press at one time stamp, and Qt flags the pair only when the press has already reached its queue as it
/// handles the release, which a busy machine often misses. A key let go of and pressed again is never that
/// quick.
class KeyRepeats {
public:
    /// Takes in every key event of the window and its edit fields, in order. True for a press that repeats.
    bool repeats(const QKeyEvent& event);

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace Platform
