// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows are designed for a 1024 x 768 desktop at 100 %. On a smaller or
// more scaled screen a designed position can put part of a window off the
// screen, out of the user's reach.
#include <QPoint>
#include <QRect>
#include <Qt>

namespace gasdensity::ui {

// Scale factors are rounded to whole numbers, halves down: 125 % and 150 %
// draw at 1 and 175 % and 200 % at 2, so the skin's 1x and @2x pictures are
// drawn pixel for pixel, never resampled, and a 1366 x 768 screen at 150 %
// still holds the welcome window. Set before the application object exists.
inline constexpr Qt::HighDpiScaleFactorRoundingPolicy kScaleRounding =
    Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor;

// Where a window of that rectangle goes in the available area: where it is if
// it lies wholly inside; else moved just enough to lie inside. Along a side
// where it is larger than the area, its top (left) edge goes to the area's,
// unless that leaves the middle of `reachable` (window coordinates) outside:
// then it goes up (left) just far enough to bring `reachable` wholly inside.
QPoint FitInside(const QRect& window, const QRect& reachable, const QRect& available);

}  // namespace gasdensity::ui
