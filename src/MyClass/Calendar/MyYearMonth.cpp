/*
 * Composes the badge from several sheets and keeps finished ones in a small cache. A request lives
 * in one shared state: `CheckBmpCache` fills it and looks for a finished badge, and composing then
 * reads whatever is recorded at that moment. So if a new request is recorded while a composition
 * is still posted, it is the newer badge that gets composed.
 */
#include "MyClass/Calendar/MyYearMonth.h"

#include "MyClass/Calendar/BitmapCache.h"
#include "MyClass/Shell/MySettings.h"
#include "MyRes/SheetGeometry.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace MyClass {
namespace {

constexpr int CacheMebibytes = 2;
constexpr Argb Paper = 0xFFFFFFFF;

struct BadgeState : EventDispatcher {
    int year = 0;
    int month = 0;
    int gridSize = 0;
    QString lang;
    QString locale;
    QString key;
    BitmapData badge;
    BitmapCache badges{CacheMebibytes};
    // Names the sheets that have been fetched, and that the platform therefore has at hand.
    QString fetched;

    void compose() {
        namespace Sheets = MyRes::Pictures;
        namespace Tiles = MyRes::BadgeSheet;
        const int s = gridSize;
        // The paper is opaque white and everything is blended over it. At cell 96 the badge is 192
        // pixels square.
        badge = BitmapData(2 * s, 2 * s, Paper);
        const auto blend = [this](const QString& sheet, const QRect& tile, QPoint to) {
            badge.blendPixels(Pictures::builtIn(sheet), tile, to);
        };
        blend(Sheets::monthNumerals(s, locale), Tiles::monthNumeral(s, month), {});
        blend(Sheets::years(s, locale), Tiles::year(s, year), {});
        if (MyRes::_locales::DrawGengou.contains(locale))
            blend(Sheets::eras(s, locale), Tiles::era(s, locale, year, month), Tiles::eraAt(s));
        blend(Sheets::monthNames(s, locale, lang), Tiles::monthName(s, month), Tiles::monthNameAt(s, locale));
        // Kept before the announcement, so a listener that asks again for the same badge finds it
        // in the cache.
        badges.keep(key, badge);
        dispatch(MyYearMonth::DRAW_COMPLETE);
    }
};

} // namespace

EventDispatcher& MyYearMonth::events() {
    return perRun<BadgeState>();
}

bool MyYearMonth::CheckBmpCache(int year, int month, const QString& lang, const QString& scale) {
    auto& state = perRun<BadgeState>();
    state.year = year;
    state.month = month;
    state.gridSize = toInt(scale);
    state.lang = lang;
    state.locale = MySettings::GetLocale();
    // Year 2024, month 5, scale 96 and language en give "Y2024M5S96Len".
    state.key = QString("Y%1M%2S%3L%4").arg(year).arg(month).arg(scale, lang);
    // A miss leaves the badge null, which also withdraws the badge of the previous request.
    state.badge = state.badges.find(state.key);
    return static_cast<bool>(state.badge);
}

void MyYearMonth::PrepareImgDataAsync() {
    auto& state = perRun<BadgeState>();
    const QString numerals = MyRes::Pictures::monthNumerals(state.gridSize, state.locale);
    // A new numerals sheet means sheets still to be fetched, so that work is posted and the caller
    // returns first. With the same sheet as last time the badge is composed at once, and
    // `DRAW_COMPLETE` comes within this call.
    if (std::exchange(state.fetched, numerals) == numerals)
        state.compose();
    else
        post(&state, [&state] { state.compose(); });
}

BitmapData MyYearMonth::getImgData() {
    return perRun<BadgeState>().badge;
}

void MyYearMonth::ClearCache() {
    auto& state = perRun<BadgeState>();
    state.badge = {};
    state.badges.clear();
    // Makes the next composition count as a first fetch and be posted again.
    state.fetched.clear();
}

} // namespace MyClass
