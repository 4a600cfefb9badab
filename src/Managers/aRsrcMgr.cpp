/*
 * Gathers the requested paths and loads them in one posted step, which reports failures one by one
 * and ends in a single event.
 */
#include "Managers/aRsrcMgr.h"

#include "DEBUG/Debug.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace Managers {

void aRsrcMgr::Preload(const QStringList& filePathArr) {
    filePaths_ = filePathArr;
    pending_ += filePathArr;
    // Only the post holding the newest number loads. Of two calls in a row, the first post does
    // nothing and the second loads both lists.
    post(this, [this, request = ++latestRequest_] {
        if (request == latestRequest_)
            loadPending();
    });
}

BitmapData aRsrcMgr::GetById(const QString& id) const {
    BitmapData picture = pictures_.value(id);
    if (!picture)
        DEBUG_::Debug::Trace(this, "ERROR: no picture loaded for ", id);
    return picture;
}

void aRsrcMgr::Clear() {
    pictures_.clear();
    pending_.clear();
    // Makes a waiting post stale, so it will not dispatch `Ready`.
    ++latestRequest_;
}

void aRsrcMgr::loadPending() {
    const QStringList paths = std::exchange(pending_, {});
    bool ok = true;
    for (const QString& path : paths) {
        pictures_[path] = Pictures::builtIn(path);
        if (!pictures_[path]) {
            reportFailure("読み込めません。" + path);
            ok = false;
        }
    }
    DEBUG_::Debug::Trace(this, "ALL FILES HAVE BEEN LOADED !! ", paths.size());
    dispatch(Ready, Outcome(ok));
}

} // namespace Managers
