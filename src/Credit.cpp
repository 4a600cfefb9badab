/*
 * Shows a built-in picture at quarter scale and places it by the sprite's own size, so the picture
 * is added before place runs.
 */
#include "Credit.h"

#include "MyRes/SheetGeometry.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

Credit::Credit() : picture_(Pictures::builtIn(MyRes::Pictures::Splash)) {
    picture_.setScale(0.25);
    addChild(picture_);
    place();
    resizes_.listen();
}

void Credit::place() {
    setPosition((stage().stageWidth() - width()) * 0.5, (stage().stageHeight() - height()) * 0.66);
}
