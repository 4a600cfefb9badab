/*
 * Starts the calendar by handing runOnDesktop its name, title and icon, the pictures and stores
 * that Main lists, and callbacks that build either the main document or the view for a storage
 * problem.
 */
#include "Main.h"
#include "MyRes/SheetGeometry.h"
#include "MyWidget/StoreNotice/W_StorageRefusal.h"
#include "Platform/Device/Desktop.h"

int main(int argc, char** argv) {
    // The prototype program gives this name as its `sharesFolderOf`, so the two must change
    // together.
    return Platform::runOnDesktop(argc, argv,
                                  {.name = "bellwick",
                                   .title = "Bellwick Calendar",
                                   .iconPath = MyRes::Pictures::AppIcon,
                                   .makeDocument = [] { return std::make_unique<Main>(); },
                                   .firstPictures = Main::FirstPictures(),
                                   .firstStoredPictures = {Main::ScreenShotFile},
                                   .firstStores = Main::FirstStores(),
                                   .makeRefusal =
                                       [](const QString& folder, Platform::StoreProblem why) {
                                           return std::make_unique<MyWidget::StoreNotice::W_StorageRefusal>(
                                               folder, why);
                                       }});
}
