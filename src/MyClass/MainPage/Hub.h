#pragma once

#include "MyInterface/IHub.h"
#include "Platform/Display/InputEvents.h"

#include <QDateTime>

#include <optional>

namespace MyClass {

class Logic;

/// The data of "btnClick", apart from the pop-up's buttons.
namespace PageButton {
inline const QString PrevMonth = QStringLiteral("PrevMonth");
inline const QString NextMonth = QStringLiteral("NextMonth");
/// Followed by the number of a button of `C_Menu`.
inline const QString Menu = QStringLiteral("MENUボタン");
} // namespace PageButton

/// Routes the messages of the page's bars and keys, of the pop-up and of the memo editor to the logic.
class Hub : public MyInterface::IHub {
public:
    explicit Hub(Logic& logic) : logic_(&logic) {}

    void Send(const QString& type, const MyInterface::Message& data = {}) override;
    /// Messages are ignored from now on.
    void Dispose() { logic_ = nullptr; }

private:
    void onHeader(int cell);
    void onMenu(int cell);
    void onButton(const QString& button);
    void open(const QString& scene);

    Logic* logic_;
};

/// Turns a key press into at most one message.
class Key {
public:
    explicit Key(MyInterface::IHub& hub) : hub_(&hub) {}

    void Exec(const Platform::KeyEvent& key);
    /// Keys are ignored from now on.
    void Dispose() { hub_ = nullptr; }

private:
    void open(const QString& scene, const std::optional<QDateTime>& day = {});

    MyInterface::IHub* hub_;
};

} // namespace MyClass
