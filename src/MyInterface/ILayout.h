#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace MyInterface {

/// Anything that a layout table can place: a view or a control, or else a plain display object.
class LayoutPart {
public:
    template <class Part>
    LayoutPart(Part* part)
        : move_([part](double x, double y) {
              if constexpr (requires { part->Move(x, y); })
                  part->Move(x, y);
              else
                  part->setPosition(x, y);
          }) {}

    void Move(double x, double y) const { move_(x, y); }

private:
    std::function<void(double, double)> move_;
};

class ILayout {
public:
    virtual ~ILayout() = default;
    /// Places the part of that name; an unknown name places nothing. `origin` shifts it, in cells.
    virtual void Set(const QString& name, const LayoutPart& part, std::optional<QPointF> origin = {}) = 0;
};

} // namespace MyInterface
