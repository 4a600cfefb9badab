/*
 * Converts colours between packed bytes and hue, saturation and brightness. Changing the model
 * marks the bytes stale, and `value` rebuilds them through `update_rgb`; writing bytes goes
 * through `store`, which clears the mark, and then lets the subclass derive its model. Alpha takes
 * no part in this exchange.
 */
#include "UTIL/ColorModels.h"

#include "Platform/Core/Numbers.h"
#include "UTLX/Helpers.h"

#include <numbers>

namespace UTIL {

using Platform::Argb;
using Platform::Rgb;
using Platform::roundToInt;

Rgb AbstractColorUpdater::value() const {
    // Clears the mark as it reads it, so one change of the model costs one conversion. Even this
    // const call may write the cache, so threads must not share a stale colour without a lock.
    if (std::exchange(check_rgb_flg_, false))
        bytes_ = update_rgb();
    return bytes_;
}

void AbstractColorUpdater::setValue(Rgb color) {
    // The shifts are not masked, as `store` keeps the low byte of each: for 0x112233 green arrives
    // as 0x1122 and is stored as 0x22.
    rgb(color >> 16, color >> 8, color);
}

Argb AbstractColorUpdater::value32() const {
    return static_cast<Argb>(roundToInt(a_ * 255)) << 24 | value();
}

void AbstractColorUpdater::setValue32(Argb color) {
    a_ = (color >> 24) / 255.0;
    setValue(color);
}

void AbstractColorUpdater::rgb(unsigned red, unsigned green, unsigned blue) {
    // Comes before `apply_rgb`, which reads the channels back: with the mark still set, `value`
    // would rebuild them from the old model and lose the write.
    store(red, green, blue);
    apply_rgb();
}

void AbstractColorUpdater::gray(unsigned level) {
    store(level, level, level);
    apply_grayscale();
}

void AbstractColorUpdater::store(unsigned red, unsigned green, unsigned blue) {
    bytes_ = (red & 255) << 16 | (green & 255) << 8 | (blue & 255);
    check_rgb_flg_ = false;
}

ColorRGB AbstractColorUpdater::toRGB() const {
    return ColorRGB(r(), g(), b(), a_);
}

void AbstractColorUpdater::copyFrom(const AbstractColorUpdater& other) {
    bytes_ = other.bytes_;
    // The mark is copied too, so a caller has to copy the model as well, or stale bytes would be
    // rebuilt from the wrong one.
    check_rgb_flg_ = other.check_rgb_flg_;
}

ColorHSV::ColorHSV(double hue, double saturation, double brightness, double alpha) {
    hsv(hue, saturation, brightness);
    setA(alpha);
}

double ColorHSV::hr() const {
    return std::numbers::pi * h_ / 180;
}

void ColorHSV::setHr(double radians) {
    setH(180 * radians / std::numbers::pi);
}

void ColorHSV::hsv(double hue, double saturation, double brightness) {
    h_ = hue;
    s_ = UTLX::clamp(saturation, 0, 1);
    v_ = UTLX::clamp(brightness, 0, 1);
    markStale();
}

QString ColorHSV::toString() const {
    return QString::asprintf("[HSV(%.2f,%.2f,%.2f)A(%.2f)]", h_, s_, v_, a());
}

Rgb ColorHSV::update_rgb() const {
    // Each channel lacks between none and all of the saturation.
    const auto lacking = [this](double red, double green, double blue) {
        // A share of 0 leaves the channel at full brightness and 1 takes off the whole saturation.
        // Hue 48 at full saturation and brightness has k = 0.8 and shares 0, 0.2 and 1, which
        // gives 255, 204, 0.
        const auto byte = [this](double share) { return roundToInt(255 * v_ * (1 - s_ * share)) & 255; };
        return UTLX::hex2rgb(byte(red), byte(green), byte(blue));
    };
    if (s_ <= 0)
        return lacking(0, 0, 0);
    // `fmod` keeps the sign, so a negative hue gets a full turn added: -60 becomes 300 and k = 5.
    // A hue of -360 gives k = 6, for which the last case still yields red.
    const double k = (std::fmod(h_, 360) + (h_ < 0 ? 360 : 0)) / 60;
    if (k < 1)
        return lacking(0, 1 - k, 1);
    if (k < 2)
        return lacking(k - 1, 0, 1);
    if (k < 3)
        return lacking(1, 0, 3 - k);
    if (k < 4)
        return lacking(1, k - 3, 0);
    if (k < 5)
        return lacking(5 - k, 1, 0);
    return lacking(0, 1, k - 5);
}

void ColorHSV::apply_rgb() {
    // Doubles, because the differences below can be negative and would wrap in unsigned
    // arithmetic.
    const double red = r();
    const double green = g();
    const double blue = b();
    const double top = std::max({red, green, blue});
    const double range = top - std::min({red, green, blue});
    v_ = top / 255;
    // The test also keeps black from dividing 0 by 0.
    s_ = range == 0 ? 0 : range / top;
    if (range == 0)
        h_ = 0;
    else if (red > green && red > blue)
        h_ = 60 * (green - blue) / range + (green < blue ? 360 : 0);
    else if (green > blue)
        h_ = 60 * (blue - red) / range + 120;
    else
        h_ = 60 * (red - green) / range + 240;
}

void ColorHSV::apply_grayscale() {
    // The hue stays as it was, so raising the saturation later brings the old colour back. Equal
    // channels written through `rgb` reset it to 0 instead.
    s_ = 0;
    v_ = r() / 255.0;
}

ColorRGB::ColorRGB(unsigned red, unsigned green, unsigned blue, double alpha) {
    rgb(red, green, blue);
    setA(alpha);
}

ColorHSV ColorRGB::toHSV() const {
    ColorHSV color;
    color.setValue(value());
    color.setA(a());
    return color;
}

QString ColorRGB::toString() const {
    return QString::asprintf("[RGB(%u,%u,%u)A(%.2f)]", r(), g(), b(), a());
}

} // namespace UTIL
