/*
 * Tells the bars' direction by comparing the shell's present orientation with portrait.
 */
#include "MyScene/Bar/BarStyle.h"

#include "CONST/Identifiers.h"
#include "MyClass/Shell/App.h"

namespace MyScene::Bar {

bool liesAcross() {
    return MyClass::App::Orientaion == CONST::LAYOUT::PORTRAIT;
}

} // namespace MyScene::Bar
