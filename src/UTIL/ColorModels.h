#pragma once

#include "Platform/Display/Color.h"

#include <QString>

namespace UTIL {

class ColorHSV;
class ColorRGB;

/// A colour's bytes and alpha, kept in step with a subclass's own model: the bytes are recomputed when they
/// are next read, the model as soon as a byte is written. A written byte keeps its low 8 bits.
class AbstractColorUpdater {
public:
    virtual ~AbstractColorUpdater() = default;

    Platform::Rgb value() const;
    void setValue(Platform::Rgb color);
    Platform::Argb value32() const;
    void setValue32(Platform::Argb color);
    explicit operator Platform::Rgb() const { return value(); }

    /// Not clamped.
    double a() const { return a_; }
    void setA(double alpha) { a_ = alpha; }
    unsigned r() const { return value() >> 16; }
    unsigned g() const { return (value() >> 8) & 255; }
    unsigned b() const { return value() & 255; }
    void setR(unsigned red) { rgb(red, g(), b()); }
    void setG(unsigned green) { rgb(r(), green, b()); }
    void setB(unsigned blue) { rgb(r(), g(), blue); }
    void rgb(unsigned red, unsigned green, unsigned blue);
    void gray(unsigned level);
    ColorRGB toRGB() const;

protected:
    /// The bytes that the subclass's model stands for.
    virtual Platform::Rgb update_rgb() const { return bytes_; }
    virtual void apply_rgb() {}
    virtual void apply_grayscale() {}

    void markStale() { check_rgb_flg_ = true; }
    /// The bytes only, not the alpha.
    void copyFrom(const AbstractColorUpdater& other);

private:
    void store(unsigned red, unsigned green, unsigned blue);

    mutable Platform::Rgb bytes_ = 0;
    /// The bytes are stale.
    mutable bool check_rgb_flg_ = false;
    double a_ = 1;
};

class ColorHSV : public AbstractColorUpdater {
public:
    explicit ColorHSV(double hue = 0, double saturation = 1, double brightness = 1, double alpha = 1);
    ColorHSV clone() const { return *this; }

    /// In degrees, not wrapped; `hr` is the same in radians.
    double h() const { return h_; }
    void setH(double degrees) { hsv(degrees, s_, v_); }
    double hr() const;
    void setHr(double radians);
    /// Both stay within 0 to 1.
    double s() const { return s_; }
    void setS(double saturation) { hsv(h_, saturation, v_); }
    double v() const { return v_; }
    void setV(double brightness) { hsv(h_, s_, brightness); }
    void hsv(double hue, double saturation = 1, double brightness = 1);
    QString toString() const;

protected:
    Platform::Rgb update_rgb() const override;
    void apply_rgb() override;
    void apply_grayscale() override;

private:
    double h_ = 0;
    double s_ = 1;
    double v_ = 1;
};

/// The bytes alone, with no other model behind them.
class ColorRGB : public AbstractColorUpdater {
public:
    explicit ColorRGB(unsigned red = 0, unsigned green = 0, unsigned blue = 0, double alpha = 1);
    ColorRGB clone() const { return *this; }
    ColorHSV toHSV() const;
    QString toString() const;
};

} // namespace UTIL
