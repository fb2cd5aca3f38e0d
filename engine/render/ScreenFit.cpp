/*
 * Letterboxes a play area inside an output and shrinks a wanted window to a display, in plain
 * arithmetic with no state kept between calls.
 */
#include "engine/render/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace eng {

ScreenFit::Area ScreenFit::PlayArea(int outputWidth, int outputHeight, float minAspect, float maxAspect) {
    Area a{0, 0, std::max(0, outputWidth), std::max(0, outputHeight)};
    if (a.w <= 0 || a.h <= 0) return a;
    const float aspect = float(a.w) / float(a.h);
    if (maxAspect > 0 && aspect > maxAspect) {
        // A 1920x1080 output with maxAspect 0.5625 gives 607.5, rounded to 608, and x = 656; the
        // max keeps an extreme ratio from rounding to zero width.
        a.w = std::max(1, int(std::lround(float(a.h) * maxAspect)));
        a.x = (outputWidth - a.w) / 2;
    } else if (minAspect > 0 && aspect < minAspect) {
        a.h = std::max(1, int(std::lround(float(a.w) / minAspect)));
        a.y = (outputHeight - a.h) / 2;
    }
    return a;
}

ScreenFit::Size ScreenFit::Window(int wantWidth, int wantHeight, int usableWidth, int usableHeight,
                                  int titleBar) {
    Size s{wantWidth, wantHeight};
    if (wantWidth <= 0 || wantHeight <= 0 || usableWidth <= 0 || usableHeight <= titleBar) return s;
    const float k = std::min(
        {1.0f, float(usableWidth) / float(wantWidth), float(usableHeight - titleBar) / float(wantHeight)});
    if (k >= 1) return s;
    // Rounding down keeps the result within the usable area: 540x960 with 870 rows left gives k =
    // 0.90625 and 489x870.
    s.w = std::max(1, int(std::floor(float(wantWidth) * k)));
    s.h = std::max(1, int(std::floor(float(wantHeight) * k)));
    return s;
}

} // namespace eng
