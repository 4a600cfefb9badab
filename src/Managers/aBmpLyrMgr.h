#pragma once

#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

#include <QHash>

namespace Managers {

namespace LayerName {
inline const QString Background = QStringLiteral("calendar");
inline const QString Dates = QStringLiteral("calendar1");
inline const QString AdjacentDates = QStringLiteral("calendar2");
inline const QString Names = QStringLiteral("calendar3");
} // namespace LayerName

/// Holds the four layers of the month grid.
class aBmpLyrMgr {
public:
    static aBmpLyrMgr& GetInstance() { return Platform::perRun<aBmpLyrMgr>(); }

    /// Makes four new transparent layers of 7 × 7 cells at the present display scale. Those handed out
    /// before stay as they are.
    void Init();
    /// Readies the pixels of the layers that `Init` will make at that cell size.
    static void ReadyLayers(int cellSize);
    /// Null for an unknown name.
    Platform::BitmapData GetById(const QString& id) const { return layers_.value(id); }

private:
    friend Platform::PerRun;
    aBmpLyrMgr() = default;

    QHash<QString, Platform::BitmapData> layers_;
};

} // namespace Managers
