#include "support/Diary.h"
#include "support/Figure.h"
#include "support/app/StampApp.h"

using namespace Platform;
using Testing::StampApp;

namespace Bench {
namespace {

constexpr int Visits = 12;

void fillTheEmojiList() {
    QStringList stamps;
    for (char32_t face = U'😀'; stamps.size() < MyRes::MaxStamps; ++face)
        stamps << u'0' + QString::fromUcs4(&face, 1);
    MyRes::WriteStamps(MyRes::StampList::Emoji, stamps);
}

/// From the key to the scene's first picture, with every cell of the grid taken.
void openFullEmojiScene(Samples& samples) {
    Diary app;
    fillTheEmojiList();
    for (int i = 0; i < Visits; ++i) {
        samples.time([&] {
            app.key(StampApp::Emoji);
            app.paint();
        });
        require(Diary::scene() == CONST::SCENE::EMOJI, "the emoji scene opens");
        require(StampApp::view().stamps.numChildren() == MyRes::MaxStamps, "every stamp shows");
        app.goBack();
    }
}

/// One painted move of a held stamp, to and fro over the days.
void followTheFinger(Samples& samples) {
    Diary app;
    app.key(StampApp::Emoji);
    app.press(StampApp::stamp(0));
    require(StampApp::view().holder.isShown(), "the stamp is picked up");
    for (int step = 0; step < 300; ++step) {
        samples.time([&] {
            app.move({60.0 + 12 * std::abs(step % 100 - 50), 230});
            app.paint();
        });
    }
}

/// From letting a label go to the picture that shows it stored.
void dropLabels(Samples& samples) {
    Diary app;
    app.key(StampApp::Text);
    const QPointF finger(360, 230);
    for (int i = 0; i < 20; ++i) {
        app.press(StampApp::stamp(0));
        app.move(finger);
        app.paint();
        samples.time([&] {
            app.release(finger);
            app.paint();
        });
        require(StampApp::isOverlayOpen(), "the label is stored");
        app.tapPopup("CANCEL");
    }
}

} // namespace

void addStampFigures() {
    measure({"Stamp scene: entering emoji, 35 stamps", 50}, openFullEmojiScene);
    measure({"Stamp scene: a held stamp following the finger", 8}, followTheFinger);
    measure({"Stamp scene: a label dropped, stored and shown", 50}, dropLabels);
}

} // namespace Bench
