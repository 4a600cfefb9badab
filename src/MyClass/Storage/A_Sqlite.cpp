/*
 * Keeps the settings in a dictionary in memory and stores them as rows of name, category and
 * value. Beside the live dictionary stands a snapshot of the rows known to be stored; a save
 * writes the difference between the two, and its commit brings the snapshot up to date. Both lie
 * in a shared state, so a save under way can finish after the object has gone. Load, Save and
 * Execute report through finish, which dispatches the event before it calls the callback.
 */
#include "MyClass/Storage/A_Sqlite.h"

#include "MyClass/Storage/D_FilePath.h"
#include "Platform/Core/Run.h"

using namespace Platform;

namespace MyClass {

namespace {

using Entries = SettingsDictionary::Entries;

constexpr auto SelectAll = "SELECT * FROM settings";
constexpr auto InsertOne =
    "INSERT INTO settings (name, category, value)VALUES (:pName, :pCategory, :pValue )";
constexpr auto UpdateOne = "UPDATE settings SET value= :pValue WHERE name= :pName AND category= :pCategory";

// The unique index allows one row for each name and category, so a plain insert of a key that is
// already stored fails.
QStringList schema() {
    return {"CREATE TABLE IF NOT EXISTS settings(IdSetting INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
            "category TEXT, value TEXT ) ",
            "CREATE UNIQUE INDEX IF NOT EXISTS uniqueKey ON settings(name, category)"};
}

QVariantMap parametersOf(const SettingKey& key, const QString& value) {
    return {{":pName", key.name}, {":pCategory", key.category}, {":pValue", value}};
}

// A SettingKey is built with the category first and the name second, the reverse of the order in
// the table.
Entries entriesOf(const SqlResult& result) {
    Entries entries;
    for (const SqlRow& row : result.rows)
        entries[{row[u"category"].toString(), row[u"name"].toString()}] = row[u"value"].toString();
    return entries;
}

// Filled inside the transaction and read once its outcome is known. heldBack tells that a stored
// row differed from the dictionary and was left alone.
struct SaveReport {
    Entries written;
    bool heldBack = false;
};

} // namespace

/// Shared with the saves under way.
struct A_Sqlite::State {
    // Handed out by reference through Settings; changes made there reach the database only with a
    // Save.
    SettingsDictionary live;
    /// The rows that this run has loaded or written.
    Entries snapshot;
    // Set by the first load that succeeds and not cleared again, even by a later load that fails.
    bool loaded = false;

    // Finds new keys and changed values. A key that is absent from the dictionary is not looked
    // for, so a save deletes no rows.
    Entries changes() const {
        Entries changed;
        for (const auto& [key, value] : live.entries()) {
            const auto known = snapshot.find(key);
            if (known == snapshot.end() || known->second != value)
                changed.emplace(key, value);
        }
        return changed;
    }

    SaveReport write(SqlConnection::Transaction& transaction) const {
        // After a load the snapshot already knows the stored rows. Before one, the table is read
        // within the same transaction, so that rows this run has not seen can be recognised.
        const Entries stored = loaded ? Entries() : entriesOf(transaction.run({SelectAll}));
        SaveReport report;
        for (const auto& [key, value] : changes()) {
            const auto unseen = stored.find(key);
            // Such a row was stored by an earlier run and must not be lost to a default. If the
            // dictionary holds "0" and the row "57", the row stays and the save is reported as
            // held back; if the row holds "0" too, there is nothing to do.
            if (unseen != stored.end() && !snapshot.contains(key)) {
                report.heldBack = report.heldBack || unseen->second != value;
                continue;
            }
            const QVariantMap parameters = parametersOf(key, value);
            // An update that touches no row means that the key is not stored yet.
            if (transaction.run({UpdateOne, parameters}).rowsAffected <= 0)
                transaction.run({InsertOne, parameters});
            report.written.emplace(key, value);
        }
        return report;
    }
};

A_Sqlite::A_Sqlite() : state_(std::make_shared<State>()) {}

SettingsDictionary& A_Sqlite::Settings() {
    return state_->live;
}

void A_Sqlite::Connect(const QString& db, Done answer) {
    connection_.emplace(D_FilePath::GetDatabasePath(db), schema());
    connection_->open(this,
                      [this, answer = std::move(answer)](bool ok) { finish(OpenComplete, ok, answer); });
}

void A_Sqlite::Load(Done answer) {
    if (!requireConnection(Loaded, answer))
        return;
    connection_->execute({SelectAll}, this, [this, answer = std::move(answer)](const SqlResult& result) {
        if (result.ok) {
            state_->loaded = true;
            // Stored values replace those in the dictionary. As the snapshot gets the same value,
            // a loaded row does not count as a change at the next save.
            for (const auto& [key, value] : entriesOf(result)) {
                state_->live.set(key, value);
                state_->snapshot[key] = value;
            }
        }
        finish(Loaded, result.ok, answer);
    });
}

void A_Sqlite::Save(Done answer) {
    if (!requireConnection(SqlSaveComplete, answer))
        return;
    // The difference is taken when the save's turn comes, so each one starts from what the last has written.
    const auto report = std::make_shared<SaveReport>();
    // The work and the answer hold the state and the report themselves, and no owner is named, so
    // the transaction does not depend on this object. Only the final event and callback need it,
    // hence the weak pointer.
    connection_->transaction(
        [state = state_, report](SqlConnection::Transaction& transaction) {
            *report = state->write(transaction);
        },
        nullptr,
        [self = Weak<A_Sqlite>(this), state = state_, report, answer = std::move(answer)](bool committed) {
            // The snapshot moves on only after the commit. Had it done so earlier, a rolled back
            // save would leave changes marked as stored, and the next save would skip them.
            if (committed) {
                for (const auto& [key, value] : report->written)
                    state->snapshot[key] = value;
            }
            if (report->heldBack)
                reportFailure(
                    "The settings could not be read at the start; the stored ones are left as they are");
            // A save that held a row back counts as failed, although its other rows are committed.
            if (self)
                self->finish(SqlSaveComplete, committed && !report->heldBack, answer);
        });
}

// Writes past the dictionary and the snapshot, and ends without an event.
void A_Sqlite::InsertData(const QString& name, const QString& category, const QString& value) {
    if (connection_)
        connection_->execute({InsertOne, parametersOf({category, name}, value)}, this,
                             [](const SqlResult&) {});
}

void A_Sqlite::Execute(const QString& statement, const QVariantMap& parameters) {
    if (!requireConnection(SqlExecuted, {}))
        return;
    connection_->execute({statement, parameters}, this, [this](const SqlResult& result) {
        // Kept before the event goes out, so that a listener can read it through sqlResult.
        sqlResult_ = result;
        finish(SqlExecuted, result.ok, {});
    });
}

void A_Sqlite::Close() {
    if (connection_)
        connection_->close();
}

// The failure is posted instead of being dispatched from within the request. The return value
// tells that a connection exists, not that it is open.
bool A_Sqlite::requireConnection(Event event, const Done& answer) {
    if (!connection_)
        post(this, [this, event, answer] { finish(event, false, answer); });
    return connection_.has_value();
}

void A_Sqlite::finish(Event event, bool ok, const Done& answer) {
    dispatch(event, Outcome(ok));
    if (answer)
        answer(ok);
}

} // namespace MyClass
