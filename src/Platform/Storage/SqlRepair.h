#pragma once

#include "Platform/Storage/Sql.h"

class QSqlDatabase;
class QSqlError;

/// Used by `SqlConnection` alone: finds a damaged store and builds a new one from what can still be read.
namespace Platform::SqlRepair {

enum class Health { Sound, Damaged, Unknown };

/// Whether SQLite took the file for damaged, or for no database at all.
bool isDamage(const QSqlError& error);
/// SQLite's quick check of an open store. Unknown, with the reason, when it cannot run, as when another
/// program holds the file.
Health check(const QSqlDatabase& handle, QSqlError& problem);
/// A start that ended between the two renames of a rebuild left the new store beside its place.
void finishRebuild(const QString& path);
/// Builds a new store at PATH with the tables of `setUp`, from every row of the damaged one there that can
/// still be read, and keeps the damaged file with its side files under the first free name of PATH.bad,
/// PATH.bad2, ... The damaged file is only read, never written. Nothing when that fails; the damaged file
/// then stays where it is.
std::optional<SqlRecovery> rebuild(const QString& path, const QStringList& setUp);

} // namespace Platform::SqlRepair
