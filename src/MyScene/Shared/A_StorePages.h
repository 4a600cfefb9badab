#pragma once

#include "Platform/Core/Run.h"

namespace MyScene::Shared {

/// The app's page in the store of each region.
class A_StorePages {
public:
    static A_StorePages& getInstance() { return Platform::perRun<A_StorePages>(); }

    /// A region without a store of its own gets that of "US".
    QString GetURL(const QString& region) const;

private:
    friend Platform::PerRun;
    A_StorePages() = default;

    QStringList stores_{"US", "GB", "DE", "FR", "ES", "IT", "JP", "CA", "BR", "AU"};
};

} // namespace MyScene::Shared
