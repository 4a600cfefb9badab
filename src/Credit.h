#pragma once

#include "Platform/Display/Bitmap.h"
#include "Platform/Display/ResizeWatcher.h"
#include "Platform/Display/Sprite.h"

/// The splash, shown until the first month is drawn.
class Credit : public Platform::Sprite {
public:
    Credit();

private:
    void place();

    Platform::Bitmap picture_;
    Platform::ResizeWatcher resizes_{[this] { place(); }};
};
