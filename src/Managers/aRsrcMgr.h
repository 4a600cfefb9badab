#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

#include <QHash>
#include <QStringList>

namespace Managers {

/// Preloads built-in pictures and keeps them under their paths within the application folder.
class aRsrcMgr : public Platform::EventDispatcher {
public:
    /// Not ok when a picture is missing; that one counts as transparent.
    static constexpr Platform::EventType<Platform::Outcome> Ready{"ready"};

    static aRsrcMgr& GetInstance() { return Platform::perRun<aRsrcMgr>(); }

    /// Lists that overlap in time are all loaded and share one `Ready`, after the last.
    void Preload(const QStringList& filePathArr);
    /// Null, and traced, when it is not loaded.
    Platform::BitmapData GetById(const QString& id) const;
    const QStringList& GetFilePathArr() const { return filePaths_; }
    /// Forgets the pictures and the pending loads.
    void Clear();

private:
    friend Platform::PerRun;
    aRsrcMgr() = default;

    void loadPending();

    QHash<QString, Platform::BitmapData> pictures_;
    QStringList filePaths_;
    QStringList pending_;
    int latestRequest_ = 0;
};

} // namespace Managers
