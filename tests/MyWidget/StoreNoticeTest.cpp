/*
 * Checks the wording of the storage notices and the screen shown when the storage folder cannot be
 * used. The notice texts are fetched for each language and region and tried in a message about a
 * damaged file. The refusal screen is put on a test device's stage, measured before and after a
 * turn of the screen, and then left by its button or by a key, which must end the run.
 */
#include "MyClass/Shell/MySettings.h"
#include "MyWidget/StoreNotice/Texts.h"
#include "MyWidget/StoreNotice/W_StorageRefusal.h"
#include "WidgetDevice.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace MyWidget::StoreNotice;
using namespace Testing;

namespace {

TEST(StoreNoticeTexts, EveryLanguageHasEveryTextAndTheKeptNameHasItsPlace) {
    for (const QString& language : MyClass::MySettings::GetMyLangs()) {
        for (const QString region : {"", "BR", "CN", "TW"}) {
            SCOPED_TRACE(qPrintable(language + ' ' + region));
            const NoticeTexts& texts = textsFor(language, region);
            for (const QString& text :
                 {texts.notSaved, texts.full, texts.readOnly, texts.busy, texts.damaged, texts.other,
                  texts.savedAgain, texts.kept, texts.lostOnQuit, texts.cannotStart, texts.cannotUseFolder,
                  texts.notAFolder, texts.close})
                EXPECT_FALSE(text.trimmed().isEmpty());
            // QString::arg puts the file name where %1 stands, so a translation without it would
            // lose the name and one with two would show it twice.
            EXPECT_EQ(texts.keptAs.count("%1"), 1);
            const Message kept = messageOf({StoreNews::Kind::KeptDamaged, StoreProblem::Damaged,
                                            "/data/db/MyDatabase.db", "/data/db/MyDatabase.db.bad2"},
                                           texts);
            EXPECT_THAT(kept.detail.toStdString(), testing::HasSubstr("MyDatabase.db.bad2"));
            // Only the file name may reach the user: the folder part of the path, /data/db, must
            // be cut off.
            EXPECT_THAT(kept.detail.toStdString(), testing::Not(testing::HasSubstr("/data")));
        }
    }
}

TEST(StorageRefusal, SaysWhichFolderAndWhyInTheUsersLanguageWithinAnyStageAndItsButtonEndsTheRun) {
    const QString folder =
        "/home/someone/.local/share/a-folder-with-a-rather-long-name-for-a-small-window/bellwick";
    // One tall, one small square and one wide stage, each with another language and reason. The
    // texts stand in the order GetTexts gives them: title, sentence, folder, reason, button.
    const struct {
        QSize size;
        const char* language;
        StoreProblem why;
        QStringList texts;
    } cases[] = {
        {{720, 1280},
         "en-US",
         StoreProblem::NotAFolder,
         {"Bellwick Calendar cannot start", "It cannot keep your data in this folder:", folder,
          "A file of that name is in the way.", "Close"}},
        {{320, 320},
         "de-DE",
         StoreProblem::ReadOnly,
         {"Bellwick Kalender kann nicht starten",
          "Die Daten können nicht in diesem Ordner gespeichert werden:", folder,
          "In den Speicherordner kann nicht geschrieben werden.", "Schließen"}},
        {{1280, 720},
         "ru-RU",
         StoreProblem::Full,
         {"Bellwick календарь не может запуститься", "Невозможно хранить данные в этой папке:", folder,
          "Диск заполнен.", "Закрыть"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        TestDevice device({.size = each.size, .language = each.language});
        // Declared after the device, so it is destroyed first, while the stage it was added to
        // still exists.
        W_StorageRefusal refusal(folder, each.why);
        device.run([&] { stage().addChild(refusal); });
        EXPECT_EQ(refusal.GetTexts(), each.texts);
        const QRectF bounds = refusal.boundsIn(stage());
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(each.size)).contains(bounds)) << testing::PrintToString(bounds);
        // A text field loses a gutter on either side, so the text itself must fit into the width
        // less two gutters.
        for (const auto* text : findAll<TextField>(refusal))
            EXPECT_LE(text->textWidth(), text->width() - 2 * TextField::Gutter) << qPrintable(text->text());
        device.saveShot(QString("refusal-%1").arg(each.language));

        // Turning 720x1280 gives 1280x720, so the screen must lay itself out again to stay inside;
        // the square stage keeps its size.
        device.resize(each.size.transposed());
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(each.size.transposed())).contains(refusal.boundsIn(stage())));
        EXPECT_FALSE(device.hasExited());
        // Relies on the button being the last sprite that findAll meets.
        device.tap(*findAll<Sprite>(refusal).back());
        EXPECT_TRUE(device.hasExited());
    }
}

TEST(StorageRefusal, TheKeysThatLeaveAScreenEndTheRunToo) {
    const struct {
        int key;
        Modifiers modifiers;
    } cases[] = {{KeyCode::Enter, {}}, {KeyCode::Escape, {}}, {KeyCode::Back, {}}, {'Q', Ctrl}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        TestDevice device;
        W_StorageRefusal refusal("/nowhere/bellwick", StoreProblem::ReadOnly);
        device.run([&] { stage().addChild(refusal); });
        // Q alone must do nothing. In the last case the same key ends the run, and Ctrl is the
        // only difference.
        device.key('Q');
        EXPECT_FALSE(device.hasExited());
        device.key(each.key, each.modifiers);
        EXPECT_TRUE(device.hasExited());
    }
}

} // namespace
