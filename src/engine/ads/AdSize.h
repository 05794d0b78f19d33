#pragma once

#include <algorithm>

namespace Engine {

/// An ad size in density-independent units.
struct AdSize {
    float width = 320.0f;
    float height = 50.0f;

    /// The anchored adaptive banner for the current (portrait) orientation:
    /// the full given width, and a height of about 15% of it, kept between
    /// 50 and 90 units as phone banners are.
    static AdSize CurrentOrientationAnchoredAdaptive(float widthDp)
    {
        return AdSize{widthDp, std::clamp(widthDp * 0.15f, 50.0f, 90.0f)};
    }
};

} // namespace Engine
