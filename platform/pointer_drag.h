// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
class QWidget;

namespace gasdensity::platform {

// Moves the window with the pointer until no mouse button is down any more.
// For platforms without a system move (X without a window manager,
// offscreen); returns at once, the move runs from the event loop.
void FollowPointerUntilRelease(QWidget* window);

}  // namespace gasdensity::platform
