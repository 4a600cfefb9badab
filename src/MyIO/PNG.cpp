/*
 * Saves a picture as a PNG file on the desktop.
 */
#include "MyIO/PNG.h"

#include "MyClass/Storage/D_FilePath.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Storage/Files.h"

using namespace Platform;

namespace MyIO {

bool PNG::Export(const BitmapData& picture, int index) {
    // No picture, or an index without a valid date, gives false before a file is written.
    if (!picture || !MyClass::aUtil::GetDateFromIndex(index).isValid())
        return false;
    return Files::write(Files::desktopPath(MyClass::D_FilePath::GetDayPictureName(index)),
                        picture.encodePng());
}

} // namespace MyIO
