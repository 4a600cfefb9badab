/*
 * Builds the paths of label pictures, ink, day pictures and databases. Cells are given by index
 * and resolved through the month shown at the time of the call, so a path for an index must be
 * fetched again once the month has changed.
 */
#include "MyClass/Storage/D_FilePath.h"

#include "CONST/Icons.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Storage/Files.h"

using namespace Platform;

namespace MyClass {

QString D_FilePath::GetRsrcPath(const QString& id) {
    return id == CONST::RES::label_png ? Files::applicationPath(MyRes::Pictures::labels(App::CellSize()))
                                       : QString();
}

// An unknown id still gives a list of full length, filled with empty strings, so that it can be
// indexed by cell.
QStringList D_FilePath::GetRsrcPathList(const QString& id) {
    QStringList paths(MyDataClass::GridCells);
    for (int index = 0; index < paths.size(); ++index) {
        if (id == CONST::RES::ink_dat)
            paths[index] = GetInkDayPath(index);
        else if (id == CONST::RES::ink_png)
            paths[index] = Files::storagePath(GetDayPictureName(index));
    }
    return paths;
}

namespace {

QString inkFileOf(const QString& dayPath) {
    return Files::storagePath("InkData/" + dayPath + ".ink");
}

} // namespace

QString D_FilePath::GetInkDayPath(int index) {
    return inkFileOf(aUtil::GetFilepathOfDay(aUtil::ShownTable().dayAt(index)));
}

QStringList D_FilePath::GetFormerInkDayPaths(int index) {
    QStringList paths = aUtil::GetFormerFilepathsOfDay(aUtil::ShownTable().dayAt(index));
    for (QString& path : paths)
        path = inkFileOf(path);
    return paths;
}

// Goes by the cell's date, where ink goes by the day shown. The scale is a folder of its own,
// which keeps pictures drawn at different scales apart.
QString D_FilePath::GetDayPictureName(int index) {
    return "Cache/" + App::Scale + u'/' + aUtil::GetFilepathFromDate(aUtil::GetDateFromIndex(index)) + ".png";
}

QString D_FilePath::GetDatabasePath(const QString& fileName) {
    return Files::storagePath("db/" + fileName);
}

} // namespace MyClass
