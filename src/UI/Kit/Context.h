#pragma once

#include "MyInterface/IHub.h"
#include "Platform/Display/Color.h"
#include "UI/Basic/IControl.h"

namespace UI::Kit {

/// What a control is made from. The record stays the caller's: a control writes its defaults over the fields
/// that are zero or empty, so black cannot be asked for where the default is another colour.
struct Context {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    Platform::Rgb bgColor = 0;
    Platform::Rgb lineColor = 0;
    Platform::Rgb backColor = 0;
    Platform::Rgb fillColor = 0;
    double lineWidth = 0;
    double fontsize = 0;
    QString direction = {};

    // For a panel of items.
    MyInterface::IHub* hub = nullptr;
    double itemWidth = 0;
    double itemHeight = 0;
    double marginTop = 0;
    QString paletteId = {};

    QRectF rect() const { return {x, y, w, h}; }
};

using ContextPtr = std::shared_ptr<Context>;

inline ContextPtr makeContext(Context context = {}) {
    return std::make_shared<Context>(std::move(context));
}

template <class T>
void setDefault(T& field, std::type_identity_t<T> value) {
    if (field == T())
        field = std::move(value);
}

/// A control in fixed pixels that draws itself from a record.
class Control : public Basic::SpriteControl {
public:
    const Context& context() const { return *context_; }
    /// For the next drawing; nothing is redrawn.
    void SetSize(double width, double height) override {
        context_->w = width;
        context_->h = height;
    }

protected:
    /// `fallback` stands in when there is no record.
    Control(const QString& name, ContextPtr context, Context fallback = {})
        : context_(context ? std::move(context) : makeContext(std::move(fallback))) {
        setName(name);
    }

    const ContextPtr& record() const { return context_; }

private:
    ContextPtr context_;
};

} // namespace UI::Kit
