#pragma once

#include "Platform/Core/Run.h"
#include "UTIL/Svg.h"

#include <map>

namespace MyShape {

/// The named vector icons of "Data/Icons.json", read when the table is first asked for.
class D_Svgs {
public:
    static D_Svgs& getInstance() { return Platform::perRun<D_Svgs>(); }

    /// An unknown name gives "check_circle".
    const UTIL::SvgEntry& Get(const QString& name) const;
    /// The "refresh" icon as an SVG document.
    const QString& GetXml() const { return xml_; }

private:
    friend Platform::PerRun;
    D_Svgs();

    std::map<QString, UTIL::SvgEntry> entries_;
    UTIL::SvgEntry fallback_{{24, 24, 0, 0, 24, 24}, {}, {}};
    QString xml_;
};

} // namespace MyShape
