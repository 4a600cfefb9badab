/*
 * Passes news about stored work to a single listener, holds back the latest unheard news for the
 * next one, and turns system and SQLite error numbers into a `StoreProblem`. An ended write goes
 * through `writeEnded`, which records or clears the failure of its store before handing the news
 * to `tellUser`; `unstoredWork` reads the same record. The two `problemOf` functions keep no
 * state.
 */
#include "Platform/Storage/StoreNews.h"

#include "Platform/Core/Run.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Platform {

namespace {

struct Listening {
    std::shared_ptr<const Object::Life> life;
    std::function<void(const StoreNews&)> listener;
    std::optional<StoreNews> waiting;
    /// The stores whose last write failed, with the news of that failure.
    std::map<QString, StoreNews> failing;
    std::optional<StoreNews> latestFailure;

    // A null `life` means a listener without an owner, which counts as heard for as long as it is
    // set. Otherwise the shared `life` can still be asked after the owner is gone.
    bool isHeard() const { return listener && (!life || life->alive); }
};

Listening& listening() {
    return perRun<Listening>();
}

// SQLite's primary result codes.
constexpr int SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteIoError = 10, SqliteCorrupt = 11,
              SqliteFull = 13, SqliteCannotOpen = 14, SqlitePermission = 23, SqliteNotADatabase = 26;

} // namespace

void tellUser(const StoreNews& news) {
    Listening& state = listening();
    if (state.isHeard())
        state.listener(news);
    else
        state.waiting = news;
}

void tellStoreKept(const QString& store, const QString& keptAs) {
    tellUser({StoreNews::Kind::KeptDamaged, StoreProblem::Damaged, store, keptAs});
}

void listenForStoreNews(const Object* owner, std::function<void(const StoreNews&)> listener) {
    Listening& state = listening();
    state.life = owner ? owner->life() : nullptr;
    state.listener = std::move(listener);
    // `waiting` is emptied before the listener runs, so the news is delivered once. An empty
    // listener leaves it waiting.
    if (state.waiting && state.isHeard())
        state.listener(*std::exchange(state.waiting, std::nullopt));
}

void writeEnded(const QString& store, const QString& path, std::optional<StoreProblem> problem) {
    Listening& state = listening();
    // Failure, failure, success, success tells NotStored twice and StoredAgain once: the second
    // success finds no entry in `failing`.
    if (problem) {
        const StoreNews news{StoreNews::Kind::NotStored, *problem, path};
        state.failing[store] = news;
        state.latestFailure = news;
        tellUser(news);
    } else if (const auto failed = state.failing.find(store); failed != state.failing.end()) {
        state.failing.erase(failed);
        if (state.failing.empty())
            state.latestFailure.reset();
        tellUser({StoreNews::Kind::StoredAgain, StoreProblem::Other, path});
    }
}

std::optional<StoreNews> unstoredWork() {
    const Listening* state = PerRun::find<Listening>();
    if (!state || state->failing.empty())
        return std::nullopt;
    return state->latestFailure ? state->latestFailure : state->failing.begin()->second;
}

StoreProblem problemOfError(int error, const QString& folder) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return StoreProblem::Full;
    case EACCES:
    case EPERM:
    case EROFS: return StoreProblem::ReadOnly;
    default: break;
    }
    // A folder still to be made shares the disk and the rights of the nearest one that is there.
    QString nearest = folder;
    // With only /a there, /a/b/c ends at /a. A root is its own parent, which ends the loop.
    while (!QFileInfo::exists(nearest) && QFileInfo(nearest).path() != nearest)
        nearest = QFileInfo(nearest).path();
    if (!QFileInfo(nearest).isDir())
        return StoreProblem::NotAFolder;
    const QByteArray name = QFile::encodeName(nearest);
    struct statvfs disk {};
    // With 4096-byte blocks, 15 free ones (61440 bytes) count as full and 16 (65536) do not. If
    // the call fails, the access check below still decides.
    if (::statvfs(name.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY)
            return StoreProblem::ReadOnly;
        // A few blocks may be left that the file system keeps for itself.
        if (disk.f_bavail * disk.f_frsize < 64 * 1024)
            return StoreProblem::Full;
    }
    if (::access(name.constData(), W_OK) != 0)
        return StoreProblem::ReadOnly;
    return StoreProblem::Other;
}

StoreProblem problemOfSqlite(int code, const QString& folder) {
    // The low byte holds the primary code: the extended code 517 becomes 5, which is busy.
    switch (code & 0xff) {
    case SqliteFull: return StoreProblem::Full;
    case SqliteReadOnly:
    case SqlitePermission: return StoreProblem::ReadOnly;
    case SqliteBusy:
    case SqliteLocked: return StoreProblem::Busy;
    case SqliteCorrupt:
    case SqliteNotADatabase: return StoreProblem::Damaged;
    case SqliteIoError:
    // Error 0 matches none of the system's cases, so the state of the folder decides.
    case SqliteCannotOpen: return problemOfError(0, folder);
    default: return StoreProblem::Other;
    }
}

} // namespace Platform
