/*
 * Reads the icon table from a JSON file into a map, once, at construction; lookups then go by name
 * and fall back to a default icon.
 */
#include "MyShape/D_Svgs.h"

#include "Platform/Storage/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace MyShape {
namespace {

using namespace Platform;

UTIL::SvgEntry entryOf(const QJsonObject& icon) {
    UTIL::SvgEntry entry;
    const QJsonArray box = icon[u"box"].toArray();
    // A missing or non-numeric item becomes 0, as toInt() gives that for an undefined value.
    for (std::size_t i = 0; i < entry.box.size(); ++i)
        entry.box[i] = box.at(static_cast<qsizetype>(i)).toInt();
    for (const auto& command : icon[u"commands"].toArray())
        entry.commands.push_back(command.toInt());
    for (const auto& coordinate : icon[u"coordinates"].toArray())
        entry.coordinates.push_back(coordinate.toDouble());
    return entry;
}

} // namespace

D_Svgs::D_Svgs() {
    const QString path = Files::applicationPath("Data/Icons.json");
    const QJsonObject table = QJsonDocument::fromJson(Files::read(path).bytes).object();
    if (table.isEmpty())
        reportFailure("no icons in " + path);

    xml_ = table[u"refreshSvg"].toString();
    for (const auto& value : table[u"icons"].toArray()) {
        const QJsonObject icon = value.toObject();
        // Of two icons with the same name, emplace keeps the first.
        entries_.emplace(icon[u"name"].toString(), entryOf(icon));
    }
    // Must follow the loop. If the table lacks this name, Get returns fallback_ itself, and the
    // built-in empty icon stays.
    fallback_ = Get("check_circle");
}

const UTIL::SvgEntry& D_Svgs::Get(const QString& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? fallback_ : found->second;
}

} // namespace MyShape
