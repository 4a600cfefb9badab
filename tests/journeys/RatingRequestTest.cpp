/*
 * Checks the card that asks for a rating: what each answer stores and opens, where the card stands
 * after a resize, whether its texts fit in each language, and which store page a region gets. The
 * tests of behaviour steer a whole TestApp by keys, taps and restarts, while the language test
 * builds the page directly on a TestDevice. The tests reach the card through card(), which needs
 * one to be on show.
 */
#include "CONST/Const.h"
#include "CONST/Identifiers.h"
#include "MyScene/RateMePanel/P_RateMe.h"
#include "MyScene/Shared/A_StorePages.h"
#include "support/app/TestApp.h"

#include <gtest/gtest.h>

using namespace CONST;
using namespace MyScene::RateMePanel;
using namespace Platform;
using namespace Testing;
namespace Setting = MyClass::Setting;

namespace {

// findShown() gives null when no card is shown, so call this only after something has brought the
// card up.
C_RateMe& card() {
    return *findShown<C_RateMe>();
}

TEST(RatingRequest, OnlyLaterAndBackBringItUpAgain) {
    // An empty button stands for leaving the card with Backspace, which has to count as "later".
    const struct {
        QString button;
        QString stored;
        QStringList links;
    } answers[] = {{"Rate It Now", "yes", {_text::REVIEW_URL}},
                   {"No, Thanks", "no", {}},
                   {"Remind Me Later", "later", {}},
                   {"", "later", {}}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(qPrintable(answer.button));
        TestApp app;
        // The counter is set before a restart so that the next run starts with it. Ctrl+Q then
        // brings up the card instead of ending the app.
        app.setSetting(Setting::Counter, "11");
        app.restart();
        app.key(KeyCode::Escape);
        app.key('Q', Ctrl);
        ASSERT_FALSE(app.hasExited());
        ASSERT_EQ(app.scene(), SCENE::RATEME);

        if (answer.button.isEmpty())
            app.key(KeyCode::Backspace);
        else
            app.tap(*card().childByName(answer.button));
        app.showMonth(2026, 4);
        EXPECT_EQ(app.scene(), SCENE::MAIN);
        EXPECT_EQ(findShown<C_RateMe>(), nullptr);
        EXPECT_EQ(app.openedLinks, answer.links);

        // The answer has to be in the store by now, since the crash that follows must not lose it.
        // After "later" the next start opens with the card, after "yes" or "no" with the main
        // scene.
        app.toBackground();
        EXPECT_EQ(app.storedSetting(Setting::RateMe), answer.stored);
        app.crashAndRestart();
        EXPECT_EQ(app.scene(), answer.stored == u"later" ? SCENE::RATEME : SCENE::MAIN);
    }
}

TEST(RatingRequest, AResizeCentresTheCardAgain) {
    TestApp app;
    app.key('R');
    const QSizeF size = card().boundsInParent().size();
    app.resize({1920, 1080});
    EXPECT_EQ(card().boundsInParent().size(), size);
    // Half of 1920 by 1080. The size was taken before the resize, so the card may move but not be
    // scaled.
    EXPECT_EQ(card().boundsInParent().center(), QPointF(960, 540));
    // The last pixel of the stage, far from the card, still hits the shown view, so nothing behind
    // it gets the touch.
    EXPECT_EQ(&stage().targetAt({1919, 1079}), findShown<View>());
}

TEST(RatingRequest, EveryLanguageFitsTheCardAndItsButtons) {
    const std::pair<const char*, const char*> languages[] = {
        {"en-US", "Remind Me Later"}, {"de-DE", "Später"},        {"es-ES", "Más tarde"},
        {"fr-FR", "Plus tard"},       {"hu-HU", "Később"},        {"id-ID", "Nanti"},
        {"it-IT", "Più tardi"},       {"ja-JP", "あとで"},        {"ko-KR", "나중에"},
        {"pl-PL", "Póżniej"},         {"pt-BR", "Não, obrigado"}, {"pt-PT", "Não obrigado"},
        {"ru-RU", "Напомнить позже"}, {"th-TH", "ไว้ทีหลัง"},        {"uk-UA", "Не зараз"},
        {"vi-VN", "Để Sau"},          {"zh-CN", "稍后再说"},      {"zh-HK", "稍後通知我"},
        {"zh-TW", "稍後通知我"},      {"zh-SG", "稍后再说"},      {"fi-FI", "Remind Me Later"}};
    for (const auto& language : languages) {
        TestDevice device({.language = language.first});
        for (const QSize size : {QSize(480, 800), QSize(720, 1280)}) {
            const QString name = QString("rating-%1-%2").arg(language.first).arg(size.width());
            SCOPED_TRACE(qPrintable(name));
            device.resize(size);
            // Built after the resize and anew for each size, so each shot shows a fresh layout.
            const P_RateMe page;
            device.saveShot(name);
            EXPECT_NE(card().childByName(language.second), nullptr);
            // A text that stuck out would make these bounds larger than the drawn shape, so equal
            // bounds mean that it fits. The buttons are measured in the same way.
            EXPECT_EQ(card().localBounds(), card().graphics().bounds());
            for (const B_Btn* button : findAll<B_Btn>(card())) {
                EXPECT_EQ(button->localBounds(), button->graphics().bounds());
                EXPECT_GE(button->GetTextSize(), 15);
            }
        }
    }
    // The Russian message begins with a whole word.
    EXPECT_TRUE(getText("_RU", "RU").message.startsWith(u"\nЕсли вам"));
}

TEST(RatingRequest, ARegionWithoutAStoreGetsTheAmericanOne) {
    const TestDevice device;
    const auto& pages = MyScene::Shared::A_StorePages::getInstance();
    EXPECT_EQ(pages.GetURL("FI"), pages.GetURL("US"));
    // Keeps the line above from passing merely because all regions share one address.
    EXPECT_NE(pages.GetURL("JP"), pages.GetURL("US"));
}

} // namespace
