/*
 * Stores the calendar's items in the table MyData. The functions in Statement turn items into SQL
 * with named parameters; query, add and change run such a statement on the one connection,
 * announce its outcome as events and then call the caller's answer. Edit offers the same
 * statements inside a transaction, where results are returned directly and no events are sent.
 * Answers are bound to an owner, so a caller that has gone is not called back.
 */
#include "MyClass/Storage/MySqlite.h"

#include "MyClass/Storage/D_FilePath.h"
#include "Platform/Core/Dates.h"

using namespace MyDataClass;
using namespace Platform;

namespace MyClass {

namespace {

QStringList schema() {
    return {"CREATE TABLE IF NOT EXISTS MyData(Id INTEGER PRIMARY KEY AUTOINCREMENT, Label INTEGER, "
            "_Date DATE, X REAL, Y REAL, Now DATE, Zindex INTEGER, Layer INTEGER, Value INTEGER, "
            "Memo TEXT, Text TEXT, Link TEXT )",
            // Keeps the cost of a month independent of the years around it.
            "CREATE INDEX IF NOT EXISTS MyDataByDate ON MyData(_Date)"};
}

QVariant nullable(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

// Keeps an absent text apart from an empty one; toString alone would make both empty. nullable is
// its counterpart for writing.
std::optional<QString> optionalText(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toString());
}

// The keys have to match the placeholders of each statement that uses them; replace and replace2
// add the id themselves.
QVariantMap placeOf(const MyData& item) {
    return {{":label", item.Label}, {":date", item.Date}, {":x", item.X}, {":y", item.Y}, {":now", item.Now}};
}

QVariantMap placeAndLookOf(const MyData& item) {
    // A color item without text is stored with NULL; items of the other layers store their text
    // even when it is empty. Both read back as an empty string in itemsOf.
    const bool hasText = item.Layer != ItemLayer::Color || !item.Text.isEmpty();
    QVariantMap parameters = placeOf(item);
    parameters.insert({{":value", item.Value},
                       {":text", hasText ? QVariant(item.Text) : QVariant()},
                       {":layer", item.Layer},
                       {":zindex", item.Zindex}});
    return parameters;
}

namespace Statement {

// Both bounds are included, so two ranges that share a bound both return an item lying exactly on
// it.
SqlStatement select(const QDateTime& begin, const QDateTime& end) {
    return {"SELECT * FROM MyData WHERE _Date >= :begin AND _Date <= :end ORDER BY _Date ASC",
            {{":begin", begin}, {":end", end}}};
}

// Fetches just the columns that looksOf reads. Here :text stands for the number of a layer, not
// for an item's text as in the statements that write.
SqlStatement selectLooks(const QDateTime& begin, const QDateTime& end) {
    return {"SELECT Layer, Value, Zindex, Text FROM MyData WHERE _Date >= :begin AND _Date <= :end "
            "AND Layer IN (:text, :emoji)",
            {{":begin", begin}, {":end", end}, {":text", ItemLayer::Text}, {":emoji", ItemLayer::Emoji}}};
}

// The columns left out become NULL, which itemsOf reads as 0 for Value, Layer and Zindex and as
// absent for Memo and Link.
SqlStatement insert(const MyData& item) {
    return {"INSERT INTO MyData (Label, _Date, X, Y, Now)VALUES (:label, :date, :x, :y, :now)",
            placeOf(item)};
}

SqlStatement insert2(const MyData& item) {
    return {"INSERT INTO MyData (Label, _Date, X, Y, Now, Value, Text, Layer, Zindex) "
            "VALUES (:label, :date, :x, :y, :now, :value, :text, :layer, :zindex)",
            placeAndLookOf(item)};
}

// REPLACE removes the row with this Id and inserts a new one, so columns that are not listed do
// not keep their content: Value, Text, Layer, Zindex, Memo and Link end as NULL. If no row has the
// Id, one is added under it.
SqlStatement replace(const MyData& item) {
    QVariantMap parameters = placeOf(item);
    parameters.insert(":id", item.Id);
    return {"REPLACE INTO MyData (Id, Label, _Date, X, Y, Now)VALUES (:id, :label, :date, :x, :y, :now)",
            parameters};
}

SqlStatement replace2(const MyData& item) {
    QVariantMap parameters = placeAndLookOf(item);
    parameters.insert(":id", item.Id);
    // The memo has to be passed along, because the whole row is written anew and would otherwise
    // lose it. Link is not among the columns and becomes NULL.
    parameters.insert(":memo", nullable(item.Memo));
    return {"REPLACE INTO MyData (Id, Label, _Date, X, Y, Now, Value, Text, Layer, Zindex, Memo) "
            "VALUES (:id, :label, :date, :x, :y, :now, :value, :text, :layer, :zindex, :memo)",
            parameters};
}

SqlStatement deleteData(int id) {
    return {"DELETE FROM MyData WHERE Id = :Id", {{":Id", id}}};
}

// Touches the memo alone, so the rest of the row stays, unlike with a replace. No memo is written
// as NULL.
SqlStatement updateMemo(int id, const std::optional<QString>& memo) {
    return {"UPDATE MyData SET Memo= :memo WHERE Id= :id", {{":id", id}, {":memo", nullable(memo)}}};
}

// Reads only the Id and the Zindex; other changes to the item are not stored by this.
SqlStatement updateZindex(const MyData& item) {
    return {"UPDATE MyData SET Zindex= :zindex WHERE Id= :id", {{":id", item.Id}, {":zindex", item.Zindex}}};
}

} // namespace Statement

MyDataList itemsOf(const SqlResult& result) {
    // Rows share their days, and each conversion asks the system for its time zone again.
    QHash<QString, QDateTime> dates;
    // Converts each distinct text once. Forty items of one day cost a single conversion for _Date;
    // the Now column uses the same table.
    const auto dateOf = [&dates](const QVariant& stored) {
        const QString text = stored.toString();
        const auto known = dates.constFind(text);
        return known != dates.cend() ? *known : *dates.insert(text, fromStoredDate(text));
    };
    MyDataList items;
    items.reserve(result.rows.size());
    for (const SqlRow& row : result.rows) {
        items.push_back(std::make_shared<MyData>(MyData{.Id = row[u"Id"].toInt(),
                                                        .Label = row[u"Label"].toInt(),
                                                        .Date = dateOf(row[u"_Date"]),
                                                        .X = row[u"X"].toDouble(),
                                                        .Y = row[u"Y"].toDouble(),
                                                        .Now = dateOf(row[u"Now"]),
                                                        .Zindex = row[u"Zindex"].toInt(),
                                                        .Layer = row[u"Layer"].toInt(),
                                                        .Value = row[u"Value"].toInt(),
                                                        .Memo = optionalText(row[u"Memo"]),
                                                        .Text = row[u"Text"].toString(),
                                                        .Link = optionalText(row[u"Link"])}));
    }
    return items;
}

// These items carry no Id, date or position, so they serve for looking at and cannot be written
// back.
MyDataList looksOf(const SqlResult& result) {
    MyDataList items;
    items.reserve(result.rows.size());
    for (const SqlRow& row : result.rows) {
        items.push_back(std::make_shared<MyData>(MyData{.Zindex = row[u"Zindex"].toInt(),
                                                        .Layer = row[u"Layer"].toInt(),
                                                        .Value = row[u"Value"].toInt(),
                                                        .Text = row[u"Text"].toString()}));
    }
    return items;
}

// 0 stands for a failed insert. SQLite numbers the rows of such a table from 1, so it cannot be
// mistaken for an id it has assigned.
int insertedId(const SqlResult& result) {
    return result.ok ? static_cast<int>(result.lastInsertId) : 0;
}

/// The callback made safe to call: it does nothing when it is empty or its owner has gone.
template <class Callback>
auto whileOwned(const Object* owner, Callback callback) {
    // Captures the owner's life and not the owner, so the test still works after the owner has
    // gone. Without an owner only an empty callback is held back.
    return [life = owner ? owner->life() : nullptr, callback = std::move(callback)](const auto&... answer) {
        if (callback && (!life || life->alive))
            callback(answer...);
    };
}

} // namespace

// The rows are there when the call returns, so the work can decide its next statements by them
// within the same transaction.
MyDataList MySqlite::Edit::select(const QDateTime& begin, const QDateTime& end) {
    return itemsOf(transaction_.run(Statement::select(begin, end)));
}

// The id can be used at once by later statements of the transaction; it is 0 if the insert failed.
int MySqlite::Edit::insert(const MyData& item) {
    return insertedId(transaction_.run(Statement::insert(item)));
}

int MySqlite::Edit::insert2(const MyData& item) {
    return insertedId(transaction_.run(Statement::insert2(item)));
}

void MySqlite::Edit::replace(const MyData& item) {
    transaction_.run(Statement::replace(item));
}

void MySqlite::Edit::replace2(const MyData& item) {
    transaction_.run(Statement::replace2(item));
}

void MySqlite::Edit::deleteData(int id) {
    transaction_.run(Statement::deleteData(id));
}

void MySqlite::Edit::updateMemo(int id, const std::optional<QString>& memo) {
    transaction_.run(Statement::updateMemo(id, memo));
}

// Runs one update for each item. The list must hold no null pointers.
void MySqlite::Edit::updateList(const MyDataList& items) {
    for (const MyDataPtr& item : items)
        transaction_.run(Statement::updateZindex(*item));
}

MySqlite::MySqlite() : connection_(D_FilePath::GetDatabasePath("MyDatabase.db"), schema()) {
    // Opening is announced with the same event that add and change send after their own, so a
    // listener cannot tell from SqlComplete alone which request has ended.
    connection_.open(this, [this](bool ok) { announce(SqlComplete, ok); });
}

void MySqlite::select(const QDateTime& begin, const QDateTime& end, Owner owner, Selected answer) {
    query(Statement::select(begin, end), SelectComplete, owner,
          [answer = std::move(answer)](const SqlResult& result) {
              // The function handed to query is itself never empty, so whileOwned cannot notice
              // that the caller gave no answer; it has to be tested here. This also spares the
              // conversion of the rows when nobody wants them.
              if (answer)
                  answer(result.ok, itemsOf(result));
          });
}

// Goes to the connection directly and not through query: it sends no event and leaves myResults_
// alone, so listeners to SelectComplete do not take its partial items for those of a select.
void MySqlite::selectLooks(const QDateTime& begin, const QDateTime& end, Owner owner, Selected answer) {
    connection_.execute(Statement::selectLooks(begin, end), this,
                        [reply = whileOwned(owner, std::move(answer))](const SqlResult& result) {
                            reply(result.ok, looksOf(result));
                        });
}

void MySqlite::insert(const MyData& item, Owner owner, Inserted answer) {
    add(Statement::insert(item), owner, std::move(answer));
}

void MySqlite::insert2(const MyData& item, Owner owner, Inserted answer) {
    add(Statement::insert2(item), owner, std::move(answer));
}

// Writes place and label only; use replace2 for an item whose look has to be kept.
void MySqlite::replace(const MyData& item, Owner owner, Done answer) {
    change(Statement::replace(item), ReplaceComplete, owner, std::move(answer));
}

void MySqlite::replace2(const MyData& item, Owner owner, Done answer) {
    change(Statement::replace2(item), ReplaceComplete, owner, std::move(answer));
}

void MySqlite::deleteData(int id, Owner owner, Done answer) {
    change(Statement::deleteData(id), DeleteComplete, owner, std::move(answer));
}

void MySqlite::updateMemo(int id, const std::optional<QString>& memo, Owner owner, Done answer) {
    change(Statement::updateMemo(id, memo), UpdateComplete, owner, std::move(answer));
}

void MySqlite::updateList(const MyDataList& items, Owner owner, Done answer) {
    // The work keeps its own copies, so changes that the caller makes to the items after this call
    // do not reach the transaction.
    MyDataList copies;
    for (const MyDataPtr& item : items)
        copies.push_back(item->Clone());
    // The transaction belongs to this object and only the reply to the caller, so UpdateComplete
    // is announced even if the caller has gone meanwhile. SqlComplete does not follow, unlike
    // after a single change.
    transaction([copies = std::move(copies)](Edit& edit) { edit.updateList(copies); }, this,
                [this, reply = whileOwned(owner, std::move(answer))](bool ok) {
                    announce(UpdateComplete, ok);
                    reply(ok);
                });
}

// The caller writes the SQL, whose placeholders must match the keys of the parameters. The rows go
// to the answer and also stay in myResults_.
void MySqlite::execute(const QString& statement, const QVariantMap& parameters, Owner owner,
                       Executed answer) {
    query({statement, parameters}, SqlExecuted, owner, std::move(answer));
}

// Announces nothing itself; the outcome goes to the answer only. A caller that wants an event
// sends it from there, as updateList does.
void MySqlite::transaction(std::function<void(Edit&)> work, Owner owner, Done answer) {
    connection_.transaction(
        [work = std::move(work)](SqlConnection::Transaction& transaction) {
            // Lives only while the work runs, so the work must not keep a reference to it.
            Edit edit(transaction);
            work(edit);
        },
        this, whileOwned(owner, std::move(answer)));
}

void MySqlite::query(SqlStatement statement, Event event, Owner owner, Executed answer) {
    connection_.execute(std::move(statement), this,
                        [this, event, reply = whileOwned(owner, std::move(answer))](const SqlResult& result) {
                            // Set before the event, so that a listener finds the rows of the query
                            // it is told about. The next query overwrites them, and one that fails
                            // does so too.
                            myResults_ = result.rows;
                            announce(event, result.ok);
                            reply(result);
                        });
}

void MySqlite::add(SqlStatement statement, Owner owner, Inserted answer) {
    connection_.execute(std::move(statement), this,
                        [this, reply = whileOwned(owner, std::move(answer))](const SqlResult& result) {
                            // Also set before the events, for listeners that need the new id; a
                            // failed insert sets it to 0.
                            primaryKey_ = insertedId(result);
                            announce(InsertComplete, result.ok);
                            announce(SqlComplete, result.ok);
                            // Takes the id from its own result, as a listener may read primaryKey_
                            // but the next insert overwrites it.
                            reply(result.ok, insertedId(result));
                        });
}

// For statements that return no rows: myResults_ keeps what the last query left. The particular
// event comes first, then SqlComplete, then the caller's answer.
void MySqlite::change(SqlStatement statement, Event event, Owner owner, Done answer) {
    connection_.execute(std::move(statement), this,
                        [this, event, reply = whileOwned(owner, std::move(answer))](const SqlResult& result) {
                            announce(event, result.ok);
                            announce(SqlComplete, result.ok);
                            reply(result.ok);
                        });
}

void MySqlite::announce(Event event, bool ok) {
    dispatch(event, Outcome(ok));
}

} // namespace MyClass
