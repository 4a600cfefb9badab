#pragma once

#include "MyInterface/IShape.h"

#include <QStringList>

#include <map>
#include <memory>

namespace MyScene::Bar {

using ShapeMap = std::map<QString, std::unique_ptr<MyInterface::IShape>>;

struct F_ShapeRes {
    /// Stores a shape under each id of `CONST::RES`. Headers and menus each lack some icons of the other; an
    /// id that the bar does not know gets the empty shape.
    static void Register(const QStringList& ids, ShapeMap& shapes, bool forHeader);
};

} // namespace MyScene::Bar
