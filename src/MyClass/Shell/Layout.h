#pragma once

#include <QString>

namespace MyClass {

/// What a page keeps in order to tell later whether it must lay itself out again.
struct Measurement {
    QString scale;
    QString orientation;

    bool operator==(const Measurement&) const = default;
};

/// Chooses the cell size and the orientation that suit the stage.
struct Layout {
    Layout() = delete;

    /// Measures the stage into `App::Scale` and `App::Orientaion`. Every page calls it when it is created
    /// and on a resize.
    static Measurement Measure();
    /// What `App` holds now.
    static Measurement Current();

    /// The scale text for a stage of that size; records it and the orientation.
    static QString CalcScale(int width, int height);
    static QString GetScale();
    static QString GetOrientation();
    /// The height of the logo band on the present stage, in pixels.
    static int GetLogoSize();
    static QString GetCalendarLayout();
    static QString GetInkpadCalendarStyle();
};

} // namespace MyClass
