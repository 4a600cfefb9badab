#include "Platform/Storage/Sql.h"

#include "Platform/Core/Dates.h"
#include "Platform/Core/HelperThreads.h"
#include "Platform/Core/Host.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/SqlBinding.h"
#include "Platform/Storage/SqlRepair.h"
#include "Platform/Storage/StoreNews.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cerrno>
#include <future>
#include <map>
#include <optional>

namespace Platform {

namespace {

bool writes(const QString& statement) {
    const auto isA = [&](const char* verb) { return statement.startsWith(verb, Qt::CaseInsensitive); };
    return isA("INSERT") || isA("REPLACE") || isA("UPDATE") || isA("DELETE") || isA("COMMIT");
}

/// The error number of a refused statement, or 0.
int refusal(const QString& statement) {
    return writes(statement) && host().refusesWrite ? host().refusesWrite(statement) : 0;
}

} // namespace

namespace SqlBinding {

QVariant bindable(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return toStoredDate(value.toDateTime());
    // Qt would bind a null string as NULL.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return QStringLiteral("");
    return value;
}

bool isRefused(const QString& statement) {
    return refusal(statement) != 0;
}

} // namespace SqlBinding

namespace {

using SqlBinding::bindable;

constexpr QLatin1StringView Driver("QSQLITE");

std::vector<SqlRow> rowsOf(QSqlQuery& query) {
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    std::vector<SqlRow> rows;
    while (query.next()) {
        QVariantList values;
        values.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            values.append(query.isNull(i) ? QVariant() : query.value(i));
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

/// Whether a store was found sound by a check made ahead, by full path. Anything else is checked again
/// where it is opened, which can report and repair.
struct CheckedAhead {
    std::map<QString, std::future<bool>> sound;
};

/// On a connection of its own that reads only, so that a store that needs a rollback or is missing is left
/// as it is and called not sound.
bool checkAlone(const QString& path) {
    if (!QFileInfo::exists(path) || QFileInfo::exists(path + ".rebuilt"))
        return false;
    static std::atomic<int> checks = 0;
    const QString name = QStringLiteral("check%1").arg(++checks);
    bool sound = false;
    {
        QSqlDatabase handle = QSqlDatabase::addDatabase(Driver, name);
        handle.setDatabaseName(path);
        handle.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlError why;
        sound = handle.open() && SqlRepair::check(handle, why) == SqlRepair::Health::Sound;
        handle.close();
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}

/// Takes the verdict of a check made ahead, once.
bool foundSoundAhead(const QString& path) {
    auto& checks = perRun<CheckedAhead>().sound;
    const auto found = checks.find(path);
    if (found == checks.end())
        return false;
    const bool sound = found->second.get();
    checks.erase(found);
    return sound;
}

/// The answer, for as long as there is somebody to hear it.
template <class Result>
auto whileAlive(const Object* owner, std::function<void(Result)> answer) {
    return [life = owner ? owner->life() : nullptr, answer = std::move(answer)](Result result) {
        if (answer && (!life || life->alive))
            answer(result);
    };
}

} // namespace

struct SqlConnection::Database {
    Database(QString file, QStringList statements) : path(std::move(file)), setUp(std::move(statements)) {
        static int connections = 0;
        handle = QSqlDatabase::addDatabase(Driver, QStringLiteral("store%1").arg(++connections));
        handle.setDatabaseName(path);
        // Another program's lock freezes the app for this long, so it is not waited out.
        handle.setConnectOptions("QSQLITE_BUSY_TIMEOUT=250");
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        const QString name = std::exchange(handle, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
    }

    bool open() {
        if (handle.isOpen())
            return true;
        if (!Files::makeFolder(folder())) {
            // Reporting the failure may have changed errno, so the folder tells.
            problem = problemOfError(0, folder());
            return false;
        }
        SqlRepair::finishRebuild(path);
        if (!openChecked())
            return false;
        if (!std::all_of(setUp.cbegin(), setUp.cend(), [&](const QString& text) { return run({text}).ok; }))
            handle.close();
        return handle.isOpen();
    }

    /// Opens the file once SQLite finds it sound, rebuilding it when it is damaged.
    bool openChecked() {
        if (!handle.open()) {
            reportFailure(QStringLiteral("cannot open %1: %2").arg(path, handle.lastError().text()));
            problem = problemOfSqlite(handle.lastError().nativeErrorCode().toInt(), folder());
            return false;
        }
        QSqlError why;
        const SqlRepair::Health health = std::exchange(damaged, false) ? SqlRepair::Health::Damaged
                                         : foundSoundAhead(path)       ? SqlRepair::Health::Sound
                                                                       : SqlRepair::check(handle, why);
        if (health == SqlRepair::Health::Sound)
            return true;
        handle.close();
        if (health == SqlRepair::Health::Unknown) {
            reportFailure(QStringLiteral("cannot check %1: %2").arg(path, why.text()));
            problem = problemOfSqlite(why.nativeErrorCode().toInt(), folder());
            return false;
        }
        if (unrepairable) {
            reportFailure(QStringLiteral("%1 is damaged, and is left as it is").arg(path));
            problem = StoreProblem::Damaged;
            return false;
        }
        const std::optional<SqlRecovery> recovery = SqlRepair::rebuild(path, setUp);
        reportRecovery(recovery.value_or(SqlRecovery{path, {}, 0}));
        // Tried once a run: what made it fail will not pass by itself.
        unrepairable = !recovery;
        if (!recovery)
            problem = StoreProblem::Damaged;
        return recovery && handle.open();
    }

    /// A damaged file is closed after the request that found it, so the next one rebuilds it.
    void closeIfDamaged() {
        if (damaged)
            handle.close();
    }

    SqlResult run(const SqlStatement& statement) {
        if (const int error = refusal(statement.text))
            return failed(statement, "refused", problemOfError(error, folder()));
        QSqlQuery query(handle);
        query.setForwardOnly(true);
        if (!query.prepare(statement.text))
            return failed(statement, query.lastError());
        for (auto it = statement.parameters.begin(); it != statement.parameters.end(); ++it)
            query.bindValue(it.key(), bindable(it.value()));
        if (!query.exec())
            return failed(statement, query.lastError());
        SqlResult result{true, {}, query.lastInsertId().toLongLong(), query.numRowsAffected()};
        if (query.isSelect())
            result.rows = rowsOf(query);
        if (!query.lastError().isValid()) {
            // A commit alone writes nothing of the user's.
            wrote = wrote ||
                    (writes(statement.text) && !statement.text.startsWith("COMMIT", Qt::CaseInsensitive));
            return result;
        }
        SqlResult partial = failed(statement, query.lastError());
        partial.rows = std::move(result.rows);
        return partial;
    }

    SqlResult failed(const SqlStatement& statement, const QSqlError& error) {
        damaged = damaged || SqlRepair::isDamage(error);
        return failed(statement, error.text(), problemOfSqlite(error.nativeErrorCode().toInt(), folder()));
    }

    SqlResult failed(const SqlStatement& statement, const QString& reason, StoreProblem why) {
        reportFailure(QStringLiteral("%1: %2 (%3)").arg(path, reason, statement.text));
        problem = why;
        return {};
    }

    /// Before a request, so that its outcome can be told.
    void beginRequest() {
        problem.reset();
        wrote = false;
    }

    /// Tells the user of a write of theirs that failed, or that worked after one had failed; a request that
    /// wrote nothing and met no failure of the store is no news.
    void endRequest(bool ok) {
        if (ok ? wrote : problem.has_value())
            writeEnded(path, path, ok ? std::nullopt : problem);
    }

    QString folder() const { return QFileInfo(path).path(); }

    QString path;
    QStringList setUp;
    QSqlDatabase handle;
    /// Why the request under way failed, if it did.
    std::optional<StoreProblem> problem;
    bool wrote = false;
    /// Found so by a statement since the file was opened.
    bool damaged = false;
    bool unrepairable = false;
};

QVariant SqlRow::operator[](QAnyStringView column) const {
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == column)
            return values_[i];
    }
    return {};
}

void reportRecovery(const SqlRecovery& recovery) {
    const QString store = QFileInfo(recovery.store).fileName();
    if (recovery.keptAs.isEmpty()) {
        reportFailure(
            QStringLiteral("The store %1 is damaged, and no new one could be made from it. It is left as "
                           "it is, and nothing more is stored in it.")
                .arg(store));
        return;
    }
    reportFailure(
        QStringLiteral("The store %1 was damaged. It is kept as %2, and a new one was made from the "
                       "%3 rows that could still be read.")
            .arg(store, recovery.keptAs)
            .arg(recovery.rowsSaved));
    tellStoreKept(recovery.store, recovery.keptAs);
}

SqlResult SqlConnection::Transaction::run(const SqlStatement& statement) {
    SqlResult result = ok_ ? database_.run(statement) : SqlResult();
    ok_ = result.ok;
    return result;
}

void SqlConnection::loadDriver() {
    const QString name = QStringLiteral("driver");
    QSqlDatabase::addDatabase(Driver, name);
    QSqlDatabase::removeDatabase(name);
}

void SqlConnection::checkAhead(const QStringList& paths) {
    for (const QString& path : paths)
        perRun<CheckedAhead>().sound.insert_or_assign(path, ahead([path] { return checkAlone(path); }));
}

SqlConnection::SqlConnection(const QString& path, const QStringList& setUp)
    : database_(std::make_shared<Database>(path, setUp)) {}

void SqlConnection::open(const Object* owner, std::function<void(bool)> answer) {
    post([database = database_, reply = whileAlive(owner, std::move(answer))] { reply(database->open()); });
}

void SqlConnection::close() {
    post([database = database_] { database->handle.close(); });
}

bool SqlConnection::isOpen() const {
    return database_->handle.isOpen();
}

QString SqlConnection::path() const {
    return database_->path;
}

void SqlConnection::execute(SqlStatement statement, const Object* owner,
                            std::function<void(const SqlResult&)> answer) {
    post([database = database_, statement = std::move(statement),
          reply = whileAlive(owner, std::move(answer))] {
        database->beginRequest();
        const SqlResult result = database->open() ? database->run(statement) : SqlResult();
        if (writes(statement.text))
            database->endRequest(result.ok);
        database->closeIfDamaged();
        reply(result);
    });
}

void SqlConnection::transaction(std::function<void(Transaction&)> work, const Object* owner,
                                std::function<void(bool)> answer) {
    post([database = database_, work = std::move(work), reply = whileAlive(owner, std::move(answer))] {
        database->beginRequest();
        if (!database->open() || !database->run({"BEGIN IMMEDIATE"}).ok) {
            database->endRequest(false);
            database->closeIfDamaged();
            reply(false);
            return;
        }
        Transaction transaction(*database);
        work(transaction);
        // SQLite may have rolled back already, so a failure to do so is no news.
        if (!transaction.run({"COMMIT"}).ok)
            database->handle.rollback();
        database->endRequest(transaction.ok());
        database->closeIfDamaged();
        reply(transaction.ok());
    });
}

} // namespace Platform
