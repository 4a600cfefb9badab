/*
 * Shows a picture on the stage and stays registered as its viewer, so that edits to the shared
 * pixels also redraw this bitmap.
 */
#include "Platform/Display/Bitmap.h"

#include "Platform/Display/Renderer.h"

namespace Platform {

Bitmap::~Bitmap() {
    // Other handles may keep the pixels alive after this bitmap.
    data_.removeViewer(this);
}

void Bitmap::setBitmapData(const BitmapData& data) {
    if (data == data_)
        return;
    data_.removeViewer(this);
    data_ = data;
    data_.addViewer(this);
    shrunk_ = {};
    contentChanged();
}

void Bitmap::pixelsChanged(const QRect& area) {
    shrunk_ = {};
    // Smoothing spreads a pixel into its neighbours.
    contentChanged(area.adjusted(-1, -1, 1, 1));
}

void Bitmap::paintContent(QPainter& painter, const QRectF& /*visible*/) const {
    Renderer::paintImage(painter, data_.image(), shrunk_);
}

} // namespace Platform
