#pragma once

#include "Platform/Display/BitmapData.h"
#include "Platform/Display/DisplayObject.h"

namespace Platform {

/// Shows shared pixels: on whole stage pixels when unscaled, smoothed otherwise. Its whole rectangle takes
/// input, for its container.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(const BitmapData& data) { setBitmapData(data); }
    ~Bitmap() override;

    BitmapData bitmapData() const { return data_; }
    void setBitmapData(const BitmapData& data);

protected:
    QRectF contentBounds() const override { return data_.rect(); }
    void paintContent(QPainter& painter, const QRectF& visible) const override;

private:
    friend BitmapData;

    void pixelsChanged(const QRect& area);

    BitmapData data_;
    mutable QImage shrunk_;
};

} // namespace Platform
