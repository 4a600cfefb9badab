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

    /// Where the cell's ink is read from and written to.
    static QString GetInkDayPath(int index);
    /// Relative: "Cache/096/2021/02/28.png".
    static QString GetDayPictureName(int index);
    static QString GetDatabasePath(const QString& fileName);
};

} // namespace MyClass
