// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
class QWidget;

namespace gasdensity::platform {

// Asks that a top-level window get no taskbar button; call it each time just
// before the window is shown. Windows leaves tool windows off its taskbar by
// itself; X11 taskbars go by a window state that must be set while the window
// is unmapped, and window managers drop it when the window is hidden.
void KeepOffTaskbar(QWidget& window);

}  // namespace gasdensity::platform
