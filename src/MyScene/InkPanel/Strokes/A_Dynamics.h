#pragma once

#include "MyDataClass/Ink.h"

#include <QPointF>

#include <span>

namespace MyScene::InkPanel {

struct A_Dynamics {
    /// A radius for each point, and three for two points: above `r0` where the pen speeds up and below it,
    /// without a bound, where it slows down.
    static std::vector<double> Calc(std::span<const MyDataClass::InkPoint> points, double r0);
};

struct A_PathEval {
    /// Whether a pointer sample is worth adding to the stroke's points (at least one): it lies far from the
    /// last of them, or turns away from their direction.
    static bool Exec(QPointF sample, std::span<const MyDataClass::InkPoint> points);
};

} // namespace MyScene::InkPanel
