/*
 * Adds a region's almanac to a month's names layer and caches the finished layers. CheckBmpCache
 * selects the month and looks for a finished layer; if there is none, DrawAsync fetches the sheet,
 * then the tables, draws, has the saints added where the region wants them, and dispatches
 * DRAW_COMPLETE. All calls share one composer per run, so DrawAsync works on the month of the
 * latest check.
 */
#include "MyClass/Calendar/MyKoyomi.h"

#include "DEBUG/Debug.h"
#include "MyClass/Calendar/AlmanacPasses.h"
#include "MyClass/Calendar/BitmapCache.h"
#include "MyClass/Calendar/MySaints.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Pictures.h"

using namespace Managers;
using namespace Platform;

namespace MyClass {
namespace {

// As many as eight mebibytes hold at cell size 96, and as many at every other size: a layer of cell 256
// alone is larger than that. The layer on show is held as well.
constexpr BitmapCache::Pictures CachedLayers{4};
// Five year tables and the sprite map; it must match the number of listeners that loadTables
// registers.
constexpr int TableCount = 6;

class AlmanacComposer : public EventDispatcher {
public:
    bool check(int year, int month, const QString& region, const QString& scale) {
        // For example Y2024M5S96LTW for May 2024 at scale 96 in TW.
        const QString key = QString("Y%1M%2S%3L%4").arg(year).arg(month).arg(scale, region);
        // The cache is searched only when the key changes. With the same key finished_ stays as it
        // is, even if the cache has dropped that layer since.
        if (std::exchange(key_, key) != key)
            finished_ = layers_.find(key);
        month_ = {year, month, region, toInt(scale)};
        scale_ = scale;
        return static_cast<bool>(finished_);
    }

    void draw(const BitmapData& layer) {
        layer_ = layer;
        const QString path = MyRes::Pictures::almanac(month_.gridSize, month_.region);
        // The path covers cell size and region, so a month drawn with the same two reuses the
        // sheet.
        if (sheet_ && path == sheetPath_) {
            loadTables();
            return;
        }
        Pictures::loadBuiltIn(path, this, [this, path](const BitmapData& sheet) {
            sheet_ = sheet;
            sheetPath_ = path;
            loadTables();
        });
    }

    BitmapData finished() const { return finished_; }

    // The key stays, but with finished_ empty the next check of the same month answers false and
    // leads to a new drawing.
    void clear() {
        layers_.clear();
        finished_ = {};
        sheet_ = {};
    }

private:
    // All listeners are in place before the first table is requested, so an answer that comes at
    // once is still counted.
    template <class... Loaders>
    void loadYearTables() {
        (Loaders::events().once(Loaders::XML_LOADED, this, &AlmanacComposer::countAnswer), ...);
        (Loaders::LoadXmlAsync(month_.year, month_.region), ...);
    }

    void loadTables() {
        DEBUG_::Debug::Trace(this, "Koyomi:LoadXml start...");
        // Must be reset before the requests, or answers of an earlier drawing would count towards
        // this one.
        answers_ = 0;
        loadYearTables<DataKoyomi, DataLuna, DataHijri, DataPasar, DataRokuyou>();
        DataSpriteMap::events().once(DataSpriteMap::LOADED, this, &AlmanacComposer::countAnswer);
        DataSpriteMap::LoadAsync(month_.region);
    }

    void countAnswer() {
        // The tables may answer in any order; the last of the six starts the drawing.
        if (++answers_ != TableCount)
            return;
        DEBUG_::Debug::Trace(this, "Koyomi:LoadXml ended...");
        drawAlmanac(layer_, sheet_, month_,
                    {DataKoyomi::getXmlData(), DataLuna::getXmlData(), DataHijri::getXmlData(),
                     DataPasar::getXmlData(), DataRokuyou::getXmlData(), DataSpriteMap::getData()});
        if (!MyRes::_locales::DrawSaints.contains(month_.region)) {
            finish();
            return;
        }
        // The saints go onto the same layer, so the layer is not finished, nor cached, until they
        // are drawn.
        MySaints::events().once(MySaints::DRAW_COMPLETE, this, &AlmanacComposer::finish);
        MySaints::DrawAsync(layer_, month_.year, month_.month, month_.region, scale_);
    }

    void finish() {
        // Hands the layer over and leaves layer_ empty. It is cached under the key that the latest
        // check set.
        finished_ = std::exchange(layer_, {});
        layers_.keep(key_, finished_);
        dispatch(MyKoyomi::DRAW_COMPLETE);
    }

    AlmanacMonth month_;
    QString scale_;
    QString key_;
    QString sheetPath_;
    BitmapData sheet_;
    BitmapData layer_;
    BitmapData finished_;
    BitmapCache layers_{CachedLayers};
    int answers_ = 0;
};

} // namespace

EventDispatcher& MyKoyomi::events() {
    return perRun<AlmanacComposer>();
}

bool MyKoyomi::CheckBmpCache(int year, int month, const QString& region, const QString& scale) {
    return perRun<AlmanacComposer>().check(year, month, region, scale);
}

void MyKoyomi::DrawAsync(const BitmapData& layer) {
    perRun<AlmanacComposer>().draw(layer);
}

// Null from a check that found nothing until the drawing is complete.
BitmapData MyKoyomi::getImgData() {
    return perRun<AlmanacComposer>().finished();
}

void MyKoyomi::ClearCache() {
    perRun<AlmanacComposer>().clear();
}

} // namespace MyClass
