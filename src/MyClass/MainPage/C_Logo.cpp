/*
 * Draws a coloured band with the logo in its middle, and opens a link when it is clicked. `Resize`
 * fits the band to the space that the bars of the current scene leave free, while `Show` and
 * `Hide` switch both its visibility and its answer to clicks.
 */
#include "MyClass/MainPage/C_Logo.h"

#include "CONST/Const.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Device/Device.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {

void saveAndOpenLink(const QString& address) {
    // The models are saved first, since opening a link can send the app to the background.
    App::SaveModels();
    openLink(address);
}

C_Logo::C_Logo() : picture_(Pictures::builtIn(MyRes::Pictures::Logo)) {
    addChild(picture_);
    // Named with its class because a constructor runs this class's own version, whatever a derived
    // class overrides.
    C_Logo::Resize();
}

void C_Logo::Resize() {
    const int s = App::CellSize();
    // In landscape the header stands at the left, and the scenes have a footer at the right as well.
    const int bars = A_Scene::Cur == CONST::SCENE::MAIN ? 1 : 2;
    // At cell 96 in landscape the main scene gives up 96 - 16 = 80 pixels, the others 192 - 16 =
    // 176.
    const int bandWidth = std::max(1, stage().stageWidth() - (App::IsLandscape() ? bars * s - s / 6 : 0));
    const int bandHeight = Layout::GetLogoSize();

    setScale(1);
    graphics().clear();
    graphics().beginFill(0xFF80C0);
    graphics().drawRect(0, 0, bandWidth, bandHeight);
    graphics().endFill();

    // The logo takes three quarters of the band's height, and the lower bound of 1 avoids dividing
    // by zero when there is no picture. Scaling comes before placing, which reads the scaled size.
    picture_.setScale(0.75 * bandHeight / std::max(1, picture_.bitmapData().height()));
    picture_.setPosition((bandWidth - picture_.width()) / 2, (bandHeight - picture_.height()) / 2);
    setVisible(true);
}

void C_Logo::SetSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void C_Logo::Show() {
    stage().addChild(*this);
    setVisible(true);
    on(Events::Click, this, &C_Logo::onClick);
}

void C_Logo::Hide() {
    // The logo stays a child of the stage, merely unseen and deaf to clicks.
    setVisible(false);
    off(Events::Click, this);
}

void C_Logo::onClick(PointerEvent& click) {
    click.stopPropagation();
    saveAndOpenLink(CONST::_text::URL2);
}

} // namespace MyClass
