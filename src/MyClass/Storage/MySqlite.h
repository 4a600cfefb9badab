#pragma once

#include "MyDataClass/MyData.h"
#include "Platform/Core/Events.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Sql.h"

namespace MyClass {

/// The store of calendar items.
///
/// Requests run in order and take copies of their arguments. Each one runs to its end whatever becomes of
/// its owner, and is answered, failures too: by the named events, and then by its own callback unless the
/// owner has gone. With a null owner the callback always runs.
class MySqlite : public Platform::EventDispatcher {
public:
    using Event = Platform::EventType<Platform::Outcome>;
    static constexpr Event SelectComplete{"selectComplete"};
    static constexpr Event InsertComplete{"insertComplete"};
    static constexpr Event ReplaceComplete{"replaceComplete"};
    static constexpr Event DeleteComplete{"deleteComplete"};
    static constexpr Event UpdateComplete{"updateComplete"};
    static constexpr Event SqlExecuted{"sqlExecuted"};
    /// Follows the table's creation and every single insert, replace, delete and memo update.
    static constexpr Event SqlComplete{"sqlComplete"};

    using Owner = const Platform::Object*;
    using Done = std::function<void(bool ok)>;
    using Inserted = std::function<void(bool ok, int id)>;
    using Selected = std::function<void(bool ok, const MyDataClass::MyDataList& items)>;
    using Executed = std::function<void(const Platform::SqlResult& result)>;

    /// The store's operations inside a transaction, run at once. After one has failed the rest do nothing.
    class Edit {
    public:
        explicit Edit(Platform::SqlConnection::Transaction& transaction) : transaction_(transaction) {}

        MyDataClass::MyDataList select(const QDateTime& begin, const QDateTime& end);
        /// The new row's id; 0 on failure.
        int insert(const MyDataClass::MyData& item);
        int insert2(const MyDataClass::MyData& item);
        void replace(const MyDataClass::MyData& item);
        void replace2(const MyDataClass::MyData& item);
        void deleteData(int id);
        void updateMemo(int id, const std::optional<QString>& memo);
        void updateList(const MyDataClass::MyDataList& items);
        bool ok() const { return transaction_.ok(); }

    private:
        Platform::SqlConnection::Transaction& transaction_;
    };

    static MySqlite& getInstance() { return Platform::perRun<MySqlite>(); }

    /// Both bounds count. By date, and within a day in the order of placing.
    void select(const QDateTime& begin, const QDateTime& end, Owner owner = nullptr, Selected answer = {});
    /// The layer, colour, period place and text of the text labels and stamps of those days, and nothing
    /// else of them. It announces nothing and leaves `myResults` alone: it serves pictures made ahead.
    void selectLooks(const QDateTime& begin, const QDateTime& end, Owner owner, Selected answer);
    /// Stores a colour label: kind, day, place and creation time.
    void insert(const MyDataClass::MyData& item, Owner owner = nullptr, Inserted answer = {});
    /// Stores a text label or stamp: its colour, text, layer and period place as well.
    void insert2(const MyDataClass::MyData& item, Owner owner = nullptr, Inserted answer = {});
    /// Writes the columns of `insert` under the item's own id; the others become NULL.
    void replace(const MyDataClass::MyData& item, Owner owner = nullptr, Done answer = {});
    /// Writes the whole item, memo included, under its own id.
    void replace2(const MyDataClass::MyData& item, Owner owner = nullptr, Done answer = {});
    void deleteData(int id, Owner owner = nullptr, Done answer = {});
    void updateMemo(int id, const std::optional<QString>& memo, Owner owner = nullptr, Done answer = {});
    /// Stores every item's `Zindex`, all or none.
    void updateList(const MyDataClass::MyDataList& items, Owner owner = nullptr, Done answer = {});
    void execute(const QString& statement, const QVariantMap& parameters, Owner owner = nullptr,
                 Executed answer = {});

    /// One user action: all that `work` does commits together or not at all. It runs later and must own what
    /// it uses. Only the callback answers.
    void transaction(std::function<void(Edit&)> work, Owner owner = nullptr, Done answer = {});

    /// The rows of the last `select` or `execute`, and the id of the last `insert` or `insert2`.
    const std::vector<Platform::SqlRow>& myResults() const { return myResults_; }
    int primaryKey() const { return primaryKey_; }

    bool isOpen() const { return connection_.isOpen(); }
    QString myDB() const { return connection_.path(); }
    /// The next request opens it again.
    void close() { connection_.close(); }

private:
    friend Platform::PerRun;
    MySqlite();

    void query(Platform::SqlStatement statement, Event event, Owner owner, Executed answer);
    void add(Platform::SqlStatement statement, Owner owner, Inserted answer);
    void change(Platform::SqlStatement statement, Event event, Owner owner, Done answer);
    void announce(Event event, bool ok);

    Platform::SqlConnection connection_;
    std::vector<Platform::SqlRow> myResults_;
    int primaryKey_ = 0;
};

} // namespace MyClass
