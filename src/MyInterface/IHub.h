#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Display/Color.h"

#include <QRectF>
#include <QString>

#include <variant>

namespace Platform {
class Sprite;
}

namespace MyInterface {

/// "ChangeScene".
struct SceneChange {
    QString sceneTo;
    QString sceneFrom;
};

/// "Menu2Click" and "SetProp"; the texts are in `EVENT::Prop`.
struct PropChange {
    QString prop;
    int id = 0;
    bool value = false;
};

/// "btnClick" on a month of the year overview. Months count from 1.
struct YearMonth {
    int year = 0;
    int month = 0;
};

/// "OnStampPressed", "OnStamp2Pressed" and "OnNewStampPressed".
struct StampPress {
    int index = 0;
    int id = 0;
    /// In the coordinates of `panel`.
    QRectF rect;
    Platform::Weak<Platform::Sprite> panel;
    bool isFav = false;
};

/// "UpdateLineColor" from a colour swatch: its index in the palette, and its colour.
struct Swatch {
    int id = 0;
    Platform::Rgb color = 0;
};

/// What goes with a message type. A lone cell index, id or colour index travels as the `int`; a lone
/// button id, direction, edit or typed text as the `QString`.
using Message =
    std::variant<std::monostate, int, QString, SceneChange, PropChange, YearMonth, StampPress, Swatch>;

/// The `int`, or a swatch's id; -1, which is no cell, when the message carries something else.
inline int IndexOf(const Message& data) {
    if (const auto* swatch = std::get_if<Swatch>(&data))
        return swatch->id;
    const int* index = std::get_if<int>(&data);
    return index ? *index : -1;
}

/// Empty when the message carries something else.
inline QString TextOf(const Message& data) {
    const QString* text = std::get_if<QString>(&data);
    return text ? *text : QString();
}

/// The only way from a widget or a key handler to its scene.
class IHub {
public:
    virtual ~IHub() = default;
    /// `type` is a text of `EVENT::CmdType`. A hub ignores the types that it does not handle.
    virtual void Send(const QString& type, const Message& data = {}) = 0;
};

} // namespace MyInterface
