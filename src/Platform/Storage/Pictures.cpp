#include "Platform/Storage/Pictures.h"

#include "Platform/Core/HelperThreads.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Files.h"

#include <QCache>
#include <QFile>
#include <QImageReader>

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>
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

void readRows(png_structp png, png_bytep into, png_size_t size) {
    auto& bytes = *static_cast<QByteArrayView*>(png_get_io_ptr(png));
    if (size > static_cast<png_size_t>(bytes.size()))
        png_error(png, "truncated");
    std::memcpy(into, bytes.data(), size);
    bytes = bytes.sliced(static_cast<qsizetype>(size));
}

/// Reads an 8-bit picture as straight BGRA rows, as Qt's reader sees it: no gamma or colour conversion.
/// False for other depths, and on any damage. Nothing with a destructor may live in here, for libpng leaves
/// by a long jump.
bool readBgra(png_structp png, png_infop info, QImage& picture, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (png_get_bit_depth(png, info) > 8)
        return false;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Qt's reader refuses pictures beyond its limit, and so does this one.
    const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
    if (width == 0 || height == 0 || width > INT_MAX / 4 || height > INT_MAX / 4 ||
        (limit > 0 && qint64{4} * width * height > limit))
        return false;
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 &&
        !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    picture = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (picture.isNull() || png_get_rowbytes(png, info) != static_cast<png_size_t>(picture.bytesPerLine()))
        return false;
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = picture.scanLine(static_cast<int>(y));
    png_read_image(png, rows.data());
    return true;
}

/// Without Qt's image plugins or threads, so before its application object exists: Qt's conversions would
/// start its thread pool on the calling thread. Null for what it cannot read exactly as
/// `BitmapData::decodePng` would.
QImage decodeAlone(const QByteArray& bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArrayView rest(bytes);
    QImage picture;
    std::vector<png_bytep> rows;
    bool read = false;
    if (info) {
        png_set_read_fn(png, &rest, readRows);
        read = readBgra(png, info, picture, rows);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return {};
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::transform(line, line + picture.width(), line, [](QRgb pixel) { return qPremultiply(pixel); });
    }
    picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

/// On a thread of its own, which touches nothing of the run and reports nothing. Qt's reader, which is
/// slower and waits for its plugins, reads only what the other cannot.
QImage decodeQuietly(const QByteArray& bytes) {
    const QImage picture = decodeAlone(bytes);
    return picture.isNull() && !bytes.isEmpty() ? BitmapData::decodePng(bytes).image() : picture;
}

void startDecoding(const QString& path, std::function<QByteArray()> read) {
    auto& ahead = perRun<Cache>().ahead;
    if (!ahead.contains(path))
        ahead.emplace(path, Platform::ahead([read = std::move(read)] { return decodeQuietly(read()); }));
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

EarlyPictures::EarlyPictures(const QStringList& paths) {
    for (const QString& path : paths)
        decodes_.emplace_back(path, std::async(std::launch::async, decodeAlone, readQuietly(path)));
}

void EarlyPictures::handOver() {
    auto& ahead = perRun<Cache>().ahead;
    for (auto& [path, decode] : std::exchange(decodes_, {}))
        ahead.insert_or_assign(path, std::move(decode));
}

} // namespace Platform::Pictures
