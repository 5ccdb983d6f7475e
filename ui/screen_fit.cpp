// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen_fit.h"

#include <algorithm>

namespace gasdensity::ui {
namespace {

// One axis: a window from `start` of length `size`, a part of it from
// `keepStart` to `keepEnd` (window coordinates) that must stay reachable, and
// an area from `areaStart` of length `areaSize`.
int FitAxis(int start, int size, int keepStart, int keepEnd, int areaStart, int areaSize) {
    if (size <= areaSize) return std::clamp(start, areaStart, areaStart + areaSize - size);
    // A hotspot whose middle is on the screen can be clicked: keep the top
    // edge then, else give it up to bring the whole hotspot in.
    if (keepStart + keepEnd < 2 * areaSize) return areaStart;
    return areaStart + areaSize - keepEnd;
}

}  // namespace

QPoint FitInside(const QRect& window, const QRect& reachable, const QRect& available) {
    if (available.contains(window)) return window.topLeft();
    const QRect& keep = reachable;
    return {FitAxis(window.x(), window.width(), keep.x(), keep.x() + keep.width(), available.x(),
                    available.width()),
            FitAxis(window.y(), window.height(), keep.y(), keep.y() + keep.height(), available.y(),
                    available.height())};
}

}  // namespace gasdensity::ui
