#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace Painter {

// Whatever would spoil a picture stops the build.
struct Failure : std::runtime_error {
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One file of the application folder, not yet painted. `paint` may run on any thread.
struct Picture {
    QString path;
    std::function<QImage()> paint;
};
using Catalogue = std::vector<Picture>;

struct NameLists;

void addArtwork(Catalogue& pictures);
void addGridSheets(Catalogue& pictures, int s, const NameLists& names);
void addMiniSheets(Catalogue& pictures, int s);
void addBadgeSheets(Catalogue& pictures, int s);
void addAlmanacSheets(Catalogue& pictures, int s, const NameLists& names);

} // namespace Painter
