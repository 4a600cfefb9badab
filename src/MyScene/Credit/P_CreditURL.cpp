/*
 * Runs a page that lies over the main page and is built once, hidden. Showing it lays out the
 * parts, then starts the resize watcher and the key listener; hiding it ends both. Header clicks
 * and key commands arrive at the page's own private hub, which acts on the back arrow and the back
 * command alone. Opening a link or quitting hides the page first. Positions are given in cells, so
 * a change of size places every part again.
 */
#include "MyScene/Credit/P_CreditURL.h"

#include "Ads/AdBridge.h"
#include "CONST/Const.h"
#include "EVENT/CmdType.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Pictures.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;

namespace MyScene::Credit {

P_CreditURL::P_CreditURL()
    : header_(*this, *this, Header::W_Header::BackOnly()), logo_(Pictures::builtIn(MyRes::Pictures::Logo)),
      copyright_({}, _text::COPYRIGHT), version_({}, "Version " + _text::VERSION),
      watcher_([this] { layOut(); }) {
    setVisible(false);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&quitBtn_, &reviewBtn_, &linkBtn_,
                                                                     &logo_, &copyright_, &version_})
        addChild(*part);

    linkBtn_.on(Events::Click, this, [this] { openLink(_text::URL2); });
    reviewBtn_.on(Events::Click, this, [this] { openLink(_text::REVIEW_URL); });
    quitBtn_.on(Events::Click, this, [this] {
        Hide();
        MyClass::A_Scene::Quit(SCENE::MAIN);
    });
    // Asked once, at construction. The button may therefore not exist, and each later use tests
    // the optional first.
    if (App::adBridge && App::adBridge->isPrivacyOptionsRequired()) {
        addChild(privacyBtn_.emplace());
        privacyBtn_->on(Events::Click, this, [] { App::adBridge->showPrivacyOptionsForm(); });
    }

    // No tap reaches the calendar underneath; a swipe does, and steps its month.
    on(Events::Click, this, [](Event& click) { click.stopPropagation(); });
}

void P_CreditURL::Show() {
    // A second call while the page is visible must not register the key listener again.
    if (isVisible())
        return;
    // The watcher is stopped while the page is hidden, so the stage may have changed size since
    // the last layout. The parts are measured afresh before they can be seen.
    layOut();
    watcher_.markLaidOut();
    watcher_.listen();
    stage().on(Events::KeyDown, this, &P_CreditURL::onKeyDown);
    setVisible(true);
}

// The counterpart of `Show`. `Dispose` calls it in either state, so it has to do no harm on a page
// that is already hidden.
void P_CreditURL::Hide() {
    watcher_.stop();
    stage().off(Events::KeyDown, this);
    setVisible(false);
}

void P_CreditURL::Dispose() {
    Hide();
    removeFromParent();
}

void P_CreditURL::Send(const QString& type, const MyInterface::Message& data) {
    // Cancel, Undo and Redo, which the key handler sends, match neither test and leave the page
    // open.
    const bool isBackArrow = type == EVENT::CmdType::HeadrClick && MyInterface::IndexOf(data) == 0;
    if (isBackArrow || type == EVENT::CmdType::Back)
        Hide();
}

// The main page's key handler hears every key as well, and it is the one that quits on Ctrl+Q.
void P_CreditURL::onKeyDown(const KeyEvent& key) {
    if (key.keyCode == KeyCode::Escape)
        Send(EVENT::CmdType::Cancel, {});
    else if (key.ctrl && key.keyCode == 'Z')
        Send(EVENT::CmdType::Undo, {});
    else if (key.ctrl && key.keyCode == 'Y')
        Send(EVENT::CmdType::Redo, {});
}

void P_CreditURL::openLink(const QString& address) {
    Hide();
    MyClass::saveAndOpenLink(address);
}

void P_CreditURL::layOut() {
    const double s = App::CellSize();
    graphics().clear();
    graphics().beginFill(0xFF80C0);
    graphics().drawRect({QPointF(), stage().size()});
    graphics().endFill();

    // Sizes come before places: centring and right-aligning read the widths that these steps set.
    header_.Resize();
    logo_.setWidth(3 * s);
    logo_.setHeight(3 * s);
    // A quarter of a cell: size 24 at a cell of 96.
    for (TextField* line : {&version_, &copyright_})
        line->setStyle({.size = s / 4, .color = 0xFFFFFF});
    linkBtn_.Resize();
    reviewBtn_.Resize();
    quitBtn_.Resize();
    if (privacyBtn_)
        privacyBtn_->Resize();

    if (App::IsLandscape())
        placeLandscape();
    else
        placePortrait();
}

// Centres every part across the stage, with its top a fixed number of cells down. At a cell of 96
// on a stage 720 wide, the logo is 288 wide and lands at x 216, y 96. A button frame of 1.5 units
// is one cell high up to that cell size, so the step of 1.25 from the link to the review button
// leaves a quarter of a cell between them. The quit frame is taller, about 1.67 cells, and ends
// near 8.42, above the privacy button at 8.7.
void P_CreditURL::placePortrait() {
    const auto centre = [](DisplayObject& part, double topCells) {
        part.setPosition((stage().stageWidth() - part.width()) / 2, topCells * App::CellSize());
    };
    centre(logo_, 1);
    centre(linkBtn_, 4.25);
    centre(reviewBtn_, 5.5);
    centre(quitBtn_, 6.75);
    if (privacyBtn_)
        centre(*privacyBtn_, 8.7);
    centre(version_, 10);
    centre(copyright_, 10.5);
}

// Makes two columns about the vertical middle line. The left one aligns right edges and counts its
// tops from the stage's top; the right one aligns left edges and counts from the middle of the
// height. On a stage of 1200 by 720 with a cell of 96, the logo ends at x 504 and the link button
// starts at x 696, both with their top at 96.
void P_CreditURL::placeLandscape() {
    const double s = App::CellSize();
    const QPointF middle(stage().stageWidth() / 2.0, stage().stageHeight() / 2.0);
    const auto atLeft = [&](DisplayObject& part, double marginCells, double topCells) {
        part.setPosition(middle.x() - marginCells * s - part.width(), topCells * s);
    };
    const auto atRight = [&](DisplayObject& part, double cellsBelowMiddle) {
        part.setPosition(middle + QPointF(1, cellsBelowMiddle) * s);
    };
    atLeft(logo_, 1, 1);
    atLeft(version_, 1.75, 5.5);
    atLeft(copyright_, 1, 6);
    atRight(linkBtn_, -2.75);
    atRight(reviewBtn_, -1.5);
    atRight(quitBtn_, -0.25);
    if (privacyBtn_)
        atRight(*privacyBtn_, 1.65);
}

void P_CreditURL::DrawOn(Graphics& graphics, QPointF point, double size) {
    // On a grid on which a letter is 6 high.
    static const std::vector<QPolygonF> strokes{QPolygonF({{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}),
                                                QPolygonF({{2, 4}, {5, 7}}),
                                                QPolygonF({{6, 0}, {6, 6}, {10, 6}, {10, 0}}),
                                                QPolygonF({{12, 0}, {12, 6}}),
                                                QPolygonF({{14, 0}, {18, 0}}),
                                                QPolygonF({{16, 0}, {16, 6}})};
    // At a size of 60 the unit is 10: the letters are 60 high and the word 180 wide, while the
    // tail of the Q reaches down to 70.
    const double unit = size / 6;
    QPainterPath word;
    for (const QPolygonF& stroke : strokes)
        word.addPolygon(scaleThenMove(unit, unit, point.x(), point.y()).map(stroke));
    graphics.lineStyle(unit, 0xB260E8);
    graphics.drawPath(word);
}

} // namespace MyScene::Credit
