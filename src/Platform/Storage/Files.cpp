#include "Platform/Storage/Files.h"

#include "Platform/Core/Host.h"
#include "Platform/Core/MadeAhead.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/StoreNews.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Platform::Files {

namespace {

QString within(const QString& folder, const QString& relative) {
    return relative.isEmpty() ? folder : folder + u'/' + relative;
}

bool failed(const char* action, const QString& path, const QString& reason) {
    reportFailure(QStringLiteral("cannot %1 %2: %3").arg(action, path, reason));
    return false;
}

/// The error number of a refused change, or 0.
int refusal(const QString& path) {
    return host().refusesWrite ? host().refusesWrite(path) : 0;
}

/// Tells the user how a change of their work ended. The folder within the storage is the store: a day file
/// that can be written again shows that the others can be too.
bool changeEnded(const QString& path, Holds holds, bool ok, int error = 0) {
    const QString storage = storagePath();
    if (holds == Holds::Work && !storage.isEmpty() && path.startsWith(storage + u'/')) {
        const QString store = storage + u'/' + path.mid(storage.size() + 1).section(u'/', 0, 0);
        writeEnded(store, path,
                   ok ? std::nullopt : std::optional(problemOfError(error, QFileInfo(path).path())));
    }
    return ok;
}

/// Reports the failure on standard error and to the user.
bool failedChange(const char* action, const QString& path, const QString& reason, Holds holds, int error) {
    failed(action, path, reason);
    return changeEnded(path, holds, false, error);
}

bool refused(const QString& path, Holds holds) {
    const int error = refusal(path);
    return error != 0 && !failedChange("change", path, "refused", holds, error);
}

// A new name is only as durable as the folder that lists it.
void syncFolderOf(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// Tells what went wrong only through `error`, so that another thread can use it.
Content readQuietly(const QString& path, QString* error = nullptr) {
    // Only the system's word that there is no such file means so: a folder we may not enter hides it too.
    if (::access(QFile::encodeName(path).constData(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return {Content::Status::Ok, bytes};
    }
    if (error)
        *error = file.errorString();
    return {Content::Status::Unreadable, {}};
}

struct ReadAhead {
    std::unique_ptr<MadeAhead<QString, Content>> files;
};

/// Whatever changes files may change those read ahead.
void forgetReadAhead() {
    perRun<ReadAhead>().files.reset();
}

} // namespace

QString storagePath(const QString& relative) {
    return within(host().storageFolder, relative);
}

QString applicationPath(const QString& relative) {
    return within(host().applicationFolder, relative);
}

QString desktopPath(const QString& relative) {
    return within(host().desktopFolder, relative);
}

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}

Content read(const QString& path) {
    // What went wrong is found out again on this thread, where it can be reported.
    if (const auto& ahead = perRun<ReadAhead>().files) {
        if (auto early = ahead->take(path); early && early->status != Content::Status::Unreadable)
            return std::move(*early);
    }
    QString error;
    Content content = readQuietly(path, &error);
    if (content.status == Content::Status::Unreadable)
        failed("read", path, error);
    return content;
}

void readAhead(const QStringList& paths) {
    forgetReadAhead();
    perRun<ReadAhead>().files =
        std::make_unique<MadeAhead<QString, Content>>(std::vector<QString>(paths.begin(), paths.end()),
                                                      [](const QString& path) { return readQuietly(path); });
}

void load(const QString& path, const Object* owner, std::function<void(const Content&)> answer) {
    post(owner, [path, answer = std::move(answer)] { answer(read(path)); });
}

bool write(const QString& path, const QByteArray& bytes, Holds holds) {
    forgetReadAhead();
    if (refused(path, holds))
        return false;
    if (const QString folder = QFileInfo(path).path(); !QDir().mkpath(folder)) {
        const int error = errno;
        return failedChange("make the folder", folder, qt_error_string(error), holds, error);
    }
    QSaveFile file(path);
    // Flushed by hand, since `commit` overlooks a failure to write what is still buffered.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        const int error = errno;
        return failedChange("write", path, file.errorString(), holds, error);
    }
    syncFolderOf(path);
    return changeEnded(path, holds, true);
}

bool remove(const QString& path, Holds holds) {
    forgetReadAhead();
    if (!exists(path))
        return true;
    if (refused(path, holds))
        return false;
    if (QFile file(path); !file.remove()) {
        const int error = errno;
        return failedChange("remove", path, file.errorString(), holds, error);
    }
    syncFolderOf(path);
    return changeEnded(path, holds, true);
}

bool rename(const QString& from, const QString& to, Holds holds) {
    forgetReadAhead();
    if (refused(to, holds))
        return false;
    if (QFile file(from); !file.rename(to)) {
        const int error = errno;
        return failedChange("rename", from, file.errorString(), holds, error);
    }
    syncFolderOf(to);
    return changeEnded(to, holds, true);
}

bool makeFolder(const QString& path) {
    return QDir().mkpath(path) || failed("make the folder", path, qt_error_string());
}

} // namespace Platform::Files
