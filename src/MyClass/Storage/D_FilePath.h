#pragma once

#include <QStringList>

namespace MyClass {

/// Full paths of the files of the present display scale and the shown month. Ids are those of
/// `CONST::RES`; any other gives empty paths.
class D_FilePath {
public:
    static QString GetRsrcPath(const QString& id);
    /// One for each cell.
    static QStringList GetRsrcPathList(const QString& id);

    /// Where the cell's ink is read from and written to: the file of the day it shows, the same on every
    /// page that shows the day.
    static QString GetInkDayPath(int index);
    /// Where ink of the cell's day may also lie from earlier pages; read with it and gone once it is written.
    static QStringList GetFormerInkDayPaths(int index);
    /// Relative: "Cache/096/2021/02/28.png".
    static QString GetDayPictureName(int index);
    static QString GetDatabasePath(const QString& fileName);
};

} // namespace MyClass
