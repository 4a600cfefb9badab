#pragma once

#include "Platform/Core/Object.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Whole files. Every failure but a missing file is reported on standard error.
namespace Platform::Files {

/// Full paths within the private storage, the read-only application folder and the user's desktop.
QString storagePath(const QString& relative = {});
QString applicationPath(const QString& relative = {});
QString desktopPath(const QString& relative = {});

struct Content {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;

    bool ok() const { return status == Status::Ok; }
};

bool exists(const QString& path);
Content read(const QString& path);
/// Starts reading these files on another thread, for `read` to take each once, unless a file is
/// written, removed or renamed before. A failure is reported when the file is read, as without it.
void readAhead(const QStringList& paths);
/// Reads and answers from the answer queue.
void load(const QString& path, const Object* owner, std::function<void(const Content&)> answer);

/// What a change within the private storage holds. The user hears of every failure to keep their work (and
/// of the first success after one), but not of a cache that can be made again.
enum class Holds { Work, Cache };

/// Replaces the file whole or not at all, durably, making its folders.
[[nodiscard]] bool write(const QString& path, const QByteArray& bytes, Holds holds = Holds::Work);
/// True when the file is gone, also when it never was there.
[[nodiscard]] bool remove(const QString& path, Holds holds = Holds::Work);
/// Never replaces an existing file.
[[nodiscard]] bool rename(const QString& from, const QString& to, Holds holds = Holds::Work);
[[nodiscard]] bool makeFolder(const QString& path);

} // namespace Platform::Files
