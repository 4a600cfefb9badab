#pragma once

#include "Platform/Core/Object.h"

#include <QString>

#include <functional>
#include <optional>

/// What the user is told about the storage of what they made: a write that failed and why, a store that
/// works again, a damaged store that was kept aside, and work that quitting would lose. The stores report
/// here; the app shows it.
namespace Platform {

/// Why a write failed, in the terms the user is told.
enum class StoreProblem {
    /// The disk has no room left.
    Full,
    /// The folder or the file may not be written.
    ReadOnly,
    /// Another program holds the store.
    Busy,
    /// The store is damaged.
    Damaged,
    /// A file stands where the folder should be.
    NotAFolder,
    Other,
};

struct StoreNews {
    enum class Kind {
        NotStored,
        StoredAgain,
        /// A damaged store was kept byte for byte as `keptAs`, and a fresh one goes on.
        KeptDamaged,
        /// Quitting loses what could not be stored.
        LostOnQuit,
    };

    Kind kind = Kind::NotStored;
    StoreProblem problem = StoreProblem::Other;
    /// The store or file, a full path.
    QString path = {};
    QString keptAs = {};

    bool operator==(const StoreNews&) const = default;
};

/// Shows the news to the user at once, through the one listener. News that comes while nobody listens
/// waits for the next listener; only the latest waits.
void tellUser(const StoreNews& news);
/// For a damaged store that was kept as `keptAs` (a full path) before a fresh one took its place.
void tellStoreKept(const QString& store, const QString& keptAs);
/// Takes the place of any earlier listener, until `owner` goes.
void listenForStoreNews(const Object* owner, std::function<void(const StoreNews&)> listener);

/// A write of what the user made has ended, with no problem or with one. `store` names the store whose
/// recovery is news: a database's path, or a folder of files. Tells the user of every failure, and of the
/// first success after one.
void writeEnded(const QString& store, const QString& path, std::optional<StoreProblem> problem);
/// The latest failure of a store whose last word was a failure, so that something the user made is not
/// stored; nothing when every store keeps what it was given.
std::optional<StoreNews> unstoredWork();

/// From the system's error number, and, where that says too little, from the state of the folder.
StoreProblem problemOfError(int error, const QString& folder);
/// From SQLite's result code.
StoreProblem problemOfSqlite(int code, const QString& folder);

} // namespace Platform
