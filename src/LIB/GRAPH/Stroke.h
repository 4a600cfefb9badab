#pragma once

#include "Platform/Core/Events.h"
#include "Platform/Display/Graphics.h"

#include <QVariant>

namespace LIB::GRAPH {

namespace PropertyChangeEventKind {
inline constexpr QLatin1String UPDATE{"update"};
inline constexpr QLatin1String DELETE{"delete"};
} // namespace PropertyChangeEventKind

struct PropertyChangeEvent : Platform::Event {
    static constexpr Platform::EventType<PropertyChangeEvent> PROPERTY_CHANGE{"propertyChange"};

    static PropertyChangeEvent createUpdateEvent(const Platform::Object* source, const QString& property,
                                                 const QVariant& oldValue, const QVariant& newValue) {
        return {{}, PropertyChangeEventKind::UPDATE, property, oldValue, newValue, source};
    }
    PropertyChangeEvent clone() const { return *this; }

    QString kind;
    QString property;
    QVariant oldValue;
    QVariant newValue;
    const Platform::Object* source = nullptr;
};

class IStroke {
public:
    virtual ~IStroke() = default;
    /// The line's thickness in pixels.
    virtual double weight() const = 0;
    virtual void setWeight(double weight) = 0;
    /// Makes this the line style of a drawing.
    virtual void apply(Platform::Graphics& graphics) const = 0;
};

/// Caps are "round", "square" or "none", joints "round", "miter" or "bevel"; empty means round. Pixel hinting
/// and the scale mode are only carried: every line is smoothed, and scales with its object.
struct LineStyle {
    Platform::Rgb color = 0;
    double weight = 0;
    double alpha = 1;
    bool pixelHinting = false;
    QString scaleMode = QStringLiteral("normal");
    QString caps = {};
    QString joints = {};
    double miterLimit = 0;

    void apply(Platform::Graphics& graphics) const;
};

/// A line style that reports each of its changes.
class Stroke : public Platform::EventDispatcher, public IStroke {
public:
    explicit Stroke(LineStyle style = {}) : style_(std::move(style)) {}

    Platform::Rgb color() const { return style_.color; }
    void setColor(Platform::Rgb color) { change("color", style_.color, color); }
    double weight() const override { return style_.weight; }
    void setWeight(double weight) override { change("weight", style_.weight, weight); }
    double alpha() const { return style_.alpha; }
    void setAlpha(double alpha) { change("alpha", style_.alpha, alpha); }
    bool pixelHinting() const { return style_.pixelHinting; }
    void setPixelHinting(bool hinting) { change("pixelHinting", style_.pixelHinting, hinting); }
    const QString& scaleMode() const { return style_.scaleMode; }
    void setScaleMode(const QString& mode) { change("scaleMode", style_.scaleMode, mode); }
    const QString& caps() const { return style_.caps; }
    void setCaps(const QString& caps) { change("caps", style_.caps, caps); }
    const QString& joints() const { return style_.joints; }
    void setJoints(const QString& joints) { change("joints", style_.joints, joints); }
    double miterLimit() const { return style_.miterLimit; }
    void setMiterLimit(double limit) { change("miterLimit", style_.miterLimit, limit); }

    void apply(Platform::Graphics& graphics) const override { style_.apply(graphics); }

private:
    template <class T>
    void change(const char* property, T& field, const T& value) {
        if (field == value)
            return;
        const T old = std::exchange(field, value);
        dispatch(PropertyChangeEvent::PROPERTY_CHANGE,
                 PropertyChangeEvent::createUpdateEvent(this, property, old, value));
    }

    LineStyle style_;
};

/// The strokes that the pieces of a dash pattern take in turn.
using StrokeCycle = std::vector<std::shared_ptr<const IStroke>>;

/// Visible, invisible, visible, invisible.
StrokeCycle makeStrokeCycle(Platform::Rgb color, double thickness);

} // namespace LIB::GRAPH
