#pragma once

#include "Platform/Display/BitmapData.h"

#include <QCache>

namespace MyClass {

/// Finished pictures by key. The least recently used ones go when their pixels exceed the budget, or when
/// there are more of them than it allows.
class BitmapCache {
public:
    struct Pictures {
        qsizetype most;
    };

    explicit BitmapCache(qsizetype mebibytes) : pictures_(mebibytes * 1024 * 1024) {}
    explicit BitmapCache(Pictures count) : pictures_(count.most), counts_(true) {}

    /// Null when it is not held.
    Platform::BitmapData find(const QString& key) const {
        const Platform::BitmapData* picture = pictures_.object(key);
        return picture ? *picture : Platform::BitmapData();
    }
    void keep(const QString& key, const Platform::BitmapData& picture) {
        pictures_.insert(key, std::make_unique<Platform::BitmapData>(picture).release(),
                         counts_ ? 1 : picture.image().sizeInBytes());
    }
    void clear() { pictures_.clear(); }

private:
    QCache<QString, Platform::BitmapData> pictures_;
    bool counts_ = false;
};

} // namespace MyClass
