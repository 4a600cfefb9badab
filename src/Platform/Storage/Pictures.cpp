#include "Platform/Storage/Pictures.h"

#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Files.h"

#include <QCache>

namespace Platform::Pictures {

namespace {

/// Sheets grow with the stage, and so does the room for them.
constexpr qsizetype CachedScreens = 6;
constexpr qsizetype LeastCacheBytes = 16 << 20;

struct Cache {
    QCache<QString, QImage> images;
};

BitmapData decode(const QString& path) {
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

} // namespace Platform::Pictures
