#include "Platform/Storage/Pictures.h"

#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Files.h"

#include <QCache>
#include <QFile>

#include <future>
#include <map>

namespace Platform::Pictures {

namespace {

/// Sheets grow with the stage, and so does the room for them.
constexpr qsizetype CachedScreens = 6;
constexpr qsizetype LeastCacheBytes = 16 << 20;

struct Cache {
    QCache<QString, QImage> images;
    /// By full path. A decode still running when the run ends is waited for.
    std::map<QString, std::future<QImage>> ahead;
};

QByteArray readQuietly(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// On a thread of its own, which touches nothing of the run and reports nothing.
QImage decodeQuietly(const QByteArray& bytes) {
    return bytes.isEmpty() ? QImage() : BitmapData::decodePng(bytes).image();
}

void startDecoding(const QString& path, std::function<QByteArray()> read) {
    auto& ahead = perRun<Cache>().ahead;
    if (!ahead.contains(path))
        ahead.emplace(
            path, std::async(std::launch::async, [read = std::move(read)] { return decodeQuietly(read()); }));
}

/// What went wrong is found out again on this thread, where it can be reported.
BitmapData decodedAhead(const QString& path) {
    auto& ahead = perRun<Cache>().ahead;
    const auto found = ahead.find(path);
    if (found == ahead.end())
        return {};
    const QImage image = found->second.get();
    ahead.erase(found);
    return BitmapData(image);
}

BitmapData decode(const QString& path) {
    if (BitmapData early = decodedAhead(path))
        return early;
    const Files::Content content = Files::read(path);
    if (!content.ok())
        return {};
    BitmapData picture = BitmapData::decodePng(content.bytes);
    if (!picture)
        reportFailure(path + " is not a picture");
    return picture;
}

} // namespace

BitmapData builtIn(const QString& relativePath) {
    auto& images = perRun<Cache>().images;
    if (const QImage* cached = images.object(relativePath))
        return BitmapData(*cached);
    BitmapData picture = decode(Files::applicationPath(relativePath));
    if (picture) {
        const qsizetype screenBytes = qsizetype{4} * stage().stageWidth() * stage().stageHeight();
        images.setMaxCost(std::max(LeastCacheBytes, CachedScreens * screenBytes));
        images.insert(relativePath, new QImage(picture.image()), picture.image().sizeInBytes());
    }
    return picture;
}

void loadBuiltIn(const QString& relativePath, const Object* owner, std::function<void(BitmapData)> answer) {
    post(owner, [relativePath, answer = std::move(answer)] { answer(builtIn(relativePath)); });
}

void load(const QString& path, const Object* owner, std::function<void(BitmapData)> answer) {
    post(owner, [path, answer = std::move(answer)] { answer(decode(path)); });
}

void decodeAhead(const QStringList& relativePaths) {
    for (const QString& relativePath : relativePaths) {
        const QString path = Files::applicationPath(relativePath);
        if (!perRun<Cache>().images.contains(relativePath))
            startDecoding(path, [path] { return readQuietly(path); });
    }
}

void decodeFilesAhead(const QStringList& paths) {
    for (const QString& path : paths)
        startDecoding(path, [bytes = readQuietly(path)] { return bytes; });
}

} // namespace Platform::Pictures
