#include "MyRes/SheetGeometry.h"
#include "Platform/Device/Desktop.h"
#include "UI/Kit/Controls.h"

// A developer's tool. Its own name gives it its own storage, so it runs beside the calendar and cannot touch
// the calendar's data.
int main(int argc, char** argv) {
    return Platform::runOnDesktop(argc, argv,
                                  {.name = "bellwick-prototype",
                                   .title = "Bellwick prototypes",
                                   .iconPath = MyRes::Pictures::AppIcon,
                                   .makeDocument = UI::Kit::makeTestMenu,
                                   .sharesFolderOf = "bellwick"});
}
