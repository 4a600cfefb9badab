#pragma once

#include "Platform/Core/Object.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace Platform {

/// Parameter names carry their colon. A `QString` is always bound as text, an empty one as ''; only an
/// empty `QVariant()` is NULL. A `QDateTime` is bound in the form of `toStoredDate`.
struct SqlStatement {
    QString text;
    QVariantMap parameters = {};
};

class SqlRow {
public:
    SqlRow(QStringList columns, QVariantList values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    /// `isNull()` for NULL and for a column that is not there.
    QVariant operator[](QAnyStringView column) const;

private:
    QStringList columns_;
    QVariantList values_;
};

struct SqlResult {
    bool ok = false;
    /// A selection that fails part way keeps the rows it has read.
    std::vector<SqlRow> rows;
    qint64 lastInsertId = 0;
    int rowsAffected = 0;
};

/// A store that was found damaged, kept byte for byte, and built anew from the rows that could be read.
struct SqlRecovery {
    QString store;
    /// Empty when no new store could be made: the damaged one is then left as it is, and not written to.
    QString keptAs;
    int rowsSaved = 0;
};

/// Says what became of a damaged store. Every one found is told here and nowhere else.
void reportRecovery(const SqlRecovery& recovery);

/// One SQLite file. Requests run in order from the answer queue, whether or not their owner (which may be
/// null) is still there to hear the answer. Failures are answered too, and reported on standard error.
class SqlConnection {
    struct Database;

public:
    /// Runs statements at once, inside a transaction. After one has failed the others do nothing.
    class Transaction {
    public:
        SqlResult run(const SqlStatement& statement);
        /// Makes the transaction roll back.
        void fail() { ok_ = false; }
        bool ok() const { return ok_; }

    private:
        friend SqlConnection;
        explicit Transaction(Database& database) : database_(database) {}

        Database& database_;
        bool ok_ = true;
    };

    /// The file and its folder are made when first needed, and `setUp` (the IF NOT EXISTS statements) runs
    /// at every opening. A request opens the file when it is not open, so a failed opening is tried again.
    /// Each opening checks the file first. One that SQLite finds damaged (then, or later in any statement)
    /// is never written again: it is kept aside and a new file with every row that can still be read takes
    /// its place. One that cannot be read for other reasons is left as it is.
    explicit SqlConnection(const QString& path, const QStringList& setUp = {});

    /// Loads the database driver, on any thread, so that the first connection finds it loaded.
    static void loadDriver();
    /// Checks the stores at these full paths on the ahead threads, so that their first opening takes a sound
    /// verdict from there instead of checking on this thread. Only while this process holds the storage, and
    /// before the stores are opened: nothing may write them meanwhile.
    static void checkAhead(const QStringList& paths);

    void open(const Object* owner, std::function<void(bool ok)> answer);
    /// Behind the requests made so far.
    void close();
    bool isOpen() const;
    QString path() const;

    void execute(SqlStatement statement, const Object* owner, std::function<void(const SqlResult&)> answer);
    /// Everything that `work` runs commits together or not at all. `work` runs later and must own what it
    /// uses.
    void transaction(std::function<void(Transaction&)> work, const Object* owner,
                     std::function<void(bool committed)> answer);

private:
    std::shared_ptr<Database> database_;
};

} // namespace Platform
