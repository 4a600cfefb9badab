#include "Managers/aRsrcMgr.h"

#include "DEBUG/Debug.h"
#include "Platform/Storage/Pictures.h"

using namespace Platform;

namespace Managers {

void aRsrcMgr::Preload(const QStringList& filePathArr) {
    filePaths_ = filePathArr;
    pending_ += filePathArr;
    post(this, [this, request = ++latestRequest_] {
        if (request == latestRequest_)
            loadPending();
    });
}

void aRsrcMgr::Clear() {
    pictures_.clear();
    pending_.clear();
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
