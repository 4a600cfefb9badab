#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <tuple>

namespace MyClass {

/// A top-level key, `"rate_me"`, or one within a category: `{"access", "counter"}`, `{"label_name", 3}`.
struct SettingKey {
    SettingKey(const char* key) : name(QString::fromUtf8(key)) {}
    SettingKey(QString key) : name(std::move(key)) {}
    SettingKey(QString group, QString key) : category(std::move(group)), name(std::move(key)) {}
    SettingKey(QString group, int index) : category(std::move(group)), name(QString::number(index)) {}

    bool operator==(const SettingKey&) const = default;
    bool operator<(const SettingKey& other) const {
        return std::tie(category, name) < std::tie(other.category, other.name);
    }

    /// As stored: "null" is the top level.
    QString category = QStringLiteral("null");
    QString name;
};

/// The keys that have defaults, and those that several scenes share.
namespace Setting {
inline const SettingKey Version{"version"};
inline const SettingKey LastDay{"access", "last_day"};
inline const SettingKey Counter{"access", "counter"};
inline const SettingKey RateMe{"rate_me"};
inline const SettingKey IsAccumulate{"isAccumulate"};
inline const SettingKey PeriodIdx{"periodIdx"};
inline const SettingKey InputMode{"input_mode"};
inline SettingKey labelName(int label) {
    return {"label_name", label};
}
inline SettingKey labelShown(int label) {
    return {"label_bool", label};
}
} // namespace Setting

/// Every preference and counter, as texts. Changes stay in memory until the settings manager saves.
class SettingsDictionary {
public:
    using Entries = std::map<SettingKey, QString>;

    bool contains(const SettingKey& key) const { return entries_.contains(key); }
    QString get(const SettingKey& key, const QString& whenAbsent = {}) const;
    /// 0 when it is absent or no number.
    int getInt(const SettingKey& key) const;
    /// Whether it is "T".
    bool getFlag(const SettingKey& key) const { return get(key) == u'T'; }
    /// None when it is absent or no date.
    std::optional<QDateTime> getDate(const SettingKey& key) const;

    void set(const SettingKey& key, const QString& value) { entries_[key] = value; }
    void setInt(const SettingKey& key, qint64 value) { set(key, QString::number(value)); }
    void setFlag(const SettingKey& key, bool value) { set(key, value ? "T" : "F"); }
    /// As "Wed Mar 18 10:30:00 GMT-0400 2026".
    void setDate(const SettingKey& key, const QDateTime& value);
    /// Sets the key only when it is absent.
    void setDefault(const SettingKey& key, const QString& value) { entries_.try_emplace(key, value); }
    /// In memory only: a stored row stays, and is there again at the next start.
    void remove(const SettingKey& key) { entries_.erase(key); }

    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

} // namespace MyClass
