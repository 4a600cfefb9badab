#include "Platform/Storage/Files.h"

#include "Platform/Core/Host.h"
#include "Platform/Core/MadeAhead.h"
#include "Platform/Core/Run.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

bool mayWrite(const QString& path) {
    return !host().refusesWrite || !host().refusesWrite(path) || failed("change", path, "refused");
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

bool write(const QString& path, const QByteArray& bytes) {
    forgetReadAhead();
    if (!mayWrite(path) || !makeFolder(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    // Flushed by hand, since `commit` overlooks a failure to write what is still buffered.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        return failed("write", path, file.errorString());
    syncFolderOf(path);
    return true;
}

bool remove(const QString& path) {
    forgetReadAhead();
    if (!exists(path))
        return true;
    if (!mayWrite(path))
        return false;
    if (QFile file(path); !file.remove())
        return failed("remove", path, file.errorString());
    syncFolderOf(path);
    return true;
}

bool rename(const QString& from, const QString& to) {
    forgetReadAhead();
    if (!mayWrite(to))
        return false;
    if (QFile file(from); !file.rename(to))
        return failed("rename", from, file.errorString());
    syncFolderOf(to);
    return true;
}

bool makeFolder(const QString& path) {
    return QDir().mkpath(path) || failed("make the folder", path, qt_error_string());
}

} // namespace Platform::Files
