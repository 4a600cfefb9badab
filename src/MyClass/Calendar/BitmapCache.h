#pragma once

#include "Platform/Display/BitmapData.h"

#include <QCache>

namespace MyClass {

/// Finished pictures by key. The least recently used ones go when their pixels exceed the budget.
class BitmapCache {
public:
    explicit BitmapCache(qsizetype mebibytes) : pictures_(mebibytes * 1024 * 1024) {}

    /// Null when it is not held.
    Platform::BitmapData find(const QString& key) const {
        const Platform::BitmapData* picture = pictures_.object(key);
        return picture ? *picture : Platform::BitmapData();
    }
    void keep(const QString& key, const Platform::BitmapData& picture) {
        pictures_.insert(key, std::make_unique<Platform::BitmapData>(picture).release(),
                         picture.image().sizeInBytes());
    }
    void clear() { pictures_.clear(); }

private:
    QCache<QString, Platform::BitmapData> pictures_;
};

} // namespace MyClass
