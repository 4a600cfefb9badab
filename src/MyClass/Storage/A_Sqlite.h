#pragma once

#include "MyClass/Storage/SettingsDictionary.h"
#include "Platform/Core/Events.h"
#include "Platform/Storage/Sql.h"

namespace MyClass {

/// The settings database. `Connect` comes first. Every request is answered by its event, failures too, and
/// then by its own callback.
class A_Sqlite : public Platform::EventDispatcher {
public:
    using Event = Platform::EventType<Platform::Outcome>;
    static constexpr Event OpenComplete{"openComplete"};
    static constexpr Event Loaded{"loaded"};
    static constexpr Event SqlSaveComplete{"sqlSaveComplete"};
    static constexpr Event SqlExecuted{"sqlExecuted"};
    using Done = std::function<void(bool ok)>;

    A_Sqlite();

    /// A file name within the storage's database folder.
    void Connect(const QString& db, Done answer = {});
    /// Adds the stored rows to the dictionary.
    void Load(Done answer = {});
    /// Stores what has changed, in one transaction that runs even if this object goes first. As long as no
    /// load has succeeded the dictionary rests on defaults, so a save then only adds rows, and fails when it
    /// has to leave a stored one different.
    void Save(Done answer = {});
    void InsertData(const QString& name, const QString& category, const QString& value);
    void Execute(const QString& statement, const QVariantMap& parameters = {});
    void Close();

    SettingsDictionary& Settings();
    bool isOpen() const { return connection_ && connection_->isOpen(); }
    QString myDB() const { return connection_ ? connection_->path() : QString(); }
    const Platform::SqlResult& sqlResult() const { return sqlResult_; }

private:
    struct State;

    /// Without a connection, answers with a failure.
    bool requireConnection(Event event, const Done& answer);
    void finish(Event event, bool ok, const Done& answer);

    std::shared_ptr<State> state_;
    std::optional<Platform::SqlConnection> connection_;
    Platform::SqlResult sqlResult_;
};

} // namespace MyClass
