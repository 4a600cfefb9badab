#pragma once

#include "MyScene/Bar/IconLook.h"

namespace MyScene::Bar {

/// The kinds of bar. All but the header are menu bars, and differ in the side that their highlight takes.
enum class BarType { Header, Plain, Menu, Footer };

struct BarStyle {
    BarType type = BarType::Header;
    /// A menu bar leaves a strip of its cell empty, above it in portrait and left of it in landscape.
    bool hasShadow = false;

    bool isHeader() const { return type == BarType::Header; }
    IconStyle icons() const { return isHeader() ? IconStyle::Header : IconStyle::Menu; }
};

/// Bars lie across the stage in portrait, and down it otherwise, also before the stage has been measured.
bool liesAcross();

} // namespace MyScene::Bar
