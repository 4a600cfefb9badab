#include "Platform/Storage/SqlRepair.h"

#include "Platform/Storage/Files.h"
#include "Platform/Storage/SqlBinding.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <array>

namespace Platform::SqlRepair {

namespace {

using Row = QVariantList;

constexpr std::array SideFiles{"-journal", "-wal", "-shm"};
/// Without a last row id that can be trusted, the walk over the row ids ends after so many missing ones.
constexpr int MissingIds = 65536;

QString rebuiltPath(const QString& path) {
    return path + ".rebuilt";
}

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

/// A connection of its own, closed when it ends.
class Link {
public:
    Link(const QString& name, const QString& options) {
        static int links = 0;
        handle_ = QSqlDatabase::addDatabase("QSQLITE", QStringLiteral("repair%1").arg(++links));
        handle_.setDatabaseName(name);
        handle_.setConnectOptions(options);
        handle_.open();
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() {
        handle_.close();
        const QString name = std::exchange(handle_, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
    }

    /// Rows, or nothing when the statement fails at any point.
    std::optional<std::vector<Row>> rows(const QString& text, const QVariantList& values = {}) const {
        QSqlQuery query(handle_);
        query.setForwardOnly(true);
        if (!prepared(query, text, values) || !query.exec())
            return std::nullopt;
        std::vector<Row> rows;
        const int columns = query.record().count();
        while (query.next()) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < columns; ++i)
                row.append(query.isNull(i) ? QVariant() : query.value(i));
        }
        if (query.lastError().isValid())
            return std::nullopt;
        return rows;
    }

    std::optional<qint64> number(const QString& text, const QVariantList& values = {}) const {
        const auto found = rows(text, values);
        if (!found || found->empty() || found->front().value(0).isNull())
            return std::nullopt;
        return found->front().value(0).toLongLong();
    }

    bool run(const QString& text, const QVariantList& values = {}) const {
        QSqlQuery query(handle_);
        return !SqlBinding::isRefused(text) && prepared(query, text, values) && query.exec();
    }

    bool isOpen() const { return handle_.isOpen(); }
    const QSqlDatabase& handle() const { return handle_; }

private:
    static bool prepared(QSqlQuery& query, const QString& text, const QVariantList& values) {
        if (!query.prepare(text))
            return false;
        for (const QVariant& value : values)
            query.addBindValue(SqlBinding::bindable(value));
        return true;
    }

    QSqlDatabase handle_;
};

/// Read-only, and blind to the side files, so that nothing is written into the damaged file.
std::unique_ptr<Link> reading(const QString& path) {
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + "?mode=ro&immutable=1";
    auto link = std::make_unique<Link>(uri, "QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY");
    // Otherwise a file shorter than its header says is refused whole, the pages that are there included.
    link->run("PRAGMA writable_schema = ON");
    return link;
}

struct Table {
    QString name;
    QStringList columns;
};

std::vector<Table> tablesOf(const Link& store) {
    std::vector<Table> tables;
    for (const Row& row : store
                              .rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite\\_%' ESCAPE '\\'")
                              .value_or(std::vector<Row>())) {
        Table& table = tables.emplace_back(Table{row.value(0).toString(), {}});
        for (const Row& column :
             store.rows("PRAGMA table_info(" + quoted(table.name) + ")").value_or(std::vector<Row>()))
            table.columns.append(quoted(column.value(1).toString()));
    }
    return tables;
}

/// Copies one table's readable rows from the damaged store into the new one, walking the row ids one by one:
/// a range would stop early and silently at a row whose id the damage has changed.
class TableCopy {
public:
    TableCopy(const Link& from, const Link& to, const Table& table)
        : from_(from), to_(to), table_(table.name), select_(from.handle()), insert_(to.handle()),
          width_(static_cast<int>(table.columns.size())) {
        select_.setForwardOnly(true);
        const QString columns = table.columns.join(", ");
        insertText_ = "INSERT OR IGNORE INTO " + quoted(table_) + " (" + columns + ") VALUES (" +
                      QStringList(width_, "?").join(", ") + ")";
        prepared_ = select_.prepare("SELECT " + columns + " FROM " + quoted(table_) + " WHERE rowid = ?") &&
                    insert_.prepare(insertText_);
    }

    /// The number of rows saved.
    int run() {
        if (!prepared_)
            return 0;
        // Row ids given out by the damaged store are not given out again.
        const std::optional<qint64> sequence =
            from_.number("SELECT seq FROM sqlite_sequence WHERE name = ?", {table_});
        const std::optional<qint64> last =
            sequence ? sequence : from_.number("SELECT max(rowid) FROM " + quoted(table_));
        qint64 id = from_.number("SELECT min(rowid) FROM " + quoted(table_)).value_or(0);
        // A damaged last row id may be far off; so many missing ones in a row end the walk anyway.
        for (int missing = 0; (!last || id <= *last) && missing < MissingIds; ++id)
            missing = copy(id) ? 0 : missing + 1;
        if (sequence)
            keepSequence(*sequence);
        return saved_;
    }

private:
    bool copy(qint64 id) {
        select_.bindValue(0, id);
        if (!select_.exec() || !select_.next())
            return false;
        for (int i = 0; i < width_; ++i)
            insert_.bindValue(i, SqlBinding::bindable(select_.isNull(i) ? QVariant() : select_.value(i)));
        select_.finish();
        if (SqlBinding::isRefused(insertText_) || !insert_.exec())
            return false;
        ++saved_;
        return true;
    }

    void keepSequence(qint64 sequence) const {
        to_.run("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?", {sequence, table_});
        to_.run("INSERT INTO sqlite_sequence (name, seq) SELECT ?, ? WHERE NOT EXISTS "
                "(SELECT 1 FROM sqlite_sequence WHERE name = ?)",
                {table_, sequence, table_});
    }

    const Link& from_;
    const Link& to_;
    QString table_;
    QSqlQuery select_;
    QSqlQuery insert_;
    int width_;
    QString insertText_;
    bool prepared_ = false;
    int saved_ = 0;
};

/// The new store, complete, at its own name; or nothing.
std::optional<int> build(const QString& damaged, const QString& fresh, const QStringList& setUp) {
    if (!Files::remove(fresh))
        return std::nullopt;
    int saved = 0;
    bool built = false;
    {
        const auto from = reading(damaged);
        const Link to(fresh, {});
        built =
            to.isOpen() &&
            std::all_of(setUp.cbegin(), setUp.cend(), [&](const QString& text) { return to.run(text); }) &&
            to.run("BEGIN IMMEDIATE");
        if (built && from->isOpen()) {
            for (const Table& table : tablesOf(to))
                saved += TableCopy(*from, to, table).run();
        }
        built = built && to.run("COMMIT");
    }
    if (built)
        return saved;
    (void)Files::remove(fresh);
    return std::nullopt;
}

bool isFree(const QString& name) {
    return !Files::exists(name) && std::none_of(SideFiles.begin(), SideFiles.end(),
                                                [&](const char* side) { return Files::exists(name + side); });
}

/// As damaged ink files are kept: NAME.bad, NAME.bad2, ...
QString keptName(const QString& path) {
    QString kept = path + ".bad";
    for (int number = 2; !isFree(kept); ++number)
        kept = path + ".bad" + QString::number(number);
    return kept;
}

/// The damaged file and its side files, moved aside whole.
bool keepAside(const QString& path, const QString& kept) {
    if (!Files::rename(path, kept))
        return false;
    return std::all_of(SideFiles.begin(), SideFiles.end(), [&](const char* side) {
        return !Files::exists(path + side) || Files::rename(path + side, kept + side);
    });
}

} // namespace

bool isDamage(const QSqlError& error) {
    constexpr int Corrupt = 11;
    constexpr int NotADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return error.isValid() && (code == Corrupt || code == NotADatabase);
}

Health check(const QSqlDatabase& handle, QSqlError& problem) {
    QSqlQuery query(handle);
    QStringList findings;
    if (query.exec("PRAGMA quick_check")) {
        while (query.next())
            findings.append(query.value(0).toString());
    }
    if (query.lastError().isValid()) {
        problem = query.lastError();
        return isDamage(query.lastError()) ? Health::Damaged : Health::Unknown;
    }
    return findings == QStringList{"ok"} ? Health::Sound : Health::Damaged;
}

void finishRebuild(const QString& path) {
    const QString fresh = rebuiltPath(path);
    if (Files::exists(fresh) && isFree(path))
        (void)Files::rename(fresh, path);
}

std::optional<SqlRecovery> rebuild(const QString& path, const QStringList& setUp) {
    const QString fresh = rebuiltPath(path);
    const std::optional<int> saved = build(path, fresh, setUp);
    if (!saved)
        return std::nullopt;
    const QString kept = keptName(path);
    // Until the new store has its place, a start finds it beside the old one's.
    if (!keepAside(path, kept) || !Files::rename(fresh, path))
        return std::nullopt;
    return SqlRecovery{path, kept, *saved};
}

} // namespace Platform::SqlRepair
