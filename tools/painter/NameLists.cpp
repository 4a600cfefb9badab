/*
 * Reads the JSON files of three subfolders into the plain structs of NameLists. documentsIn parses
 * a folder into one array of objects, and readEach turns that array into a vector through a reader
 * for its elements. The readers nest the same way, so a list reads its names, tiles or months with
 * readEach again. Unreadable files and malformed JSON throw a Failure, while absent keys fall back
 * to defaults.
 */
#include "NameLists.h"

#include "Picture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Painter {
namespace {

// An absent key gives an empty list, which is how saintsList leaves leapFebruary empty.
QStringList texts(const QJsonValue& array) {
    return array.toVariant().toStringList();
}

// The element type follows from what `read` returns, so `texts` yields a vector of QStringList. A
// value that is not an array yields an empty vector.
template <typename Reader>
auto readEach(const QJsonValue& array, Reader read) {
    std::vector<decltype(read(QJsonValue()))> result;
    for (const QJsonValue value : array.toArray())
        result.push_back(read(value));
    return result;
}

QJsonArray documentsIn(const QDir& folder) {
    QJsonArray documents;
    // Sorting by name keeps the order of the lists independent of the file system.
    for (const QFileInfo& info : folder.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(file.fileName() + ": " + file.errorString());
        QJsonParseError error;
        documents.append(QJsonDocument::fromJson(file.readAll(), &error).object());
        if (error.error != QJsonParseError::NoError)
            throw Failure(file.fileName() + ": " + error.errorString());
    }
    return documents;
}

HolidayName holidayName(const QJsonValue& json) {
    return {json["id"].toInt(), json["text"].toString(), json["role"].toString()};
}

HolidayList holidayList(const QJsonValue& json) {
    return {json["prefix"].toString(), json["region"].toString(), json["language"].toString(),
            texts(json["weekdays"]), readEach(json["names"], holidayName)};
}

// An align other than "left" or "right", or none, centres the text. Without a span the text may
// use the whole width, 0 to 1; a span of [0.5] gives 0.5 to 1.
AlmanacTile almanacTile(const QJsonValue& json) {
    const QString align = json["align"].toString();
    return {.block = json["block"].toString(),
            .index = json["index"].toInt(),
            .text = json["text"].toString(),
            .role = json["role"].toString(),
            .align = align == u"left"    ? Qt::AlignLeft
                     : align == u"right" ? Qt::AlignRight
                                         : Qt::AlignHCenter,
            .from = json["span"][0].toDouble(0),
            .to = json["span"][1].toDouble(1),
            .southern = json["southern"].toBool()};
}

AlmanacList almanacList(const QJsonValue& json) {
    return {json["region"].toString(), json["language"].toString(), readEach(json["tiles"], almanacTile)};
}

SaintsList saintsList(const QJsonValue& json) {
    return {json["region"].toString(), json["language"].toString(), readEach(json["months"], texts),
            texts(json["leapFebruary"])};
}

} // namespace

NameLists readNameLists(const QString& folder) {
    return {readEach(documentsIn(folder + "/Holidays"), holidayList),
            readEach(documentsIn(folder + "/Almanac"), almanacList),
            readEach(documentsIn(folder + "/Saints"), saintsList)};
}

} // namespace Painter
