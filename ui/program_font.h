// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace gasdensity::ui {

// Adds the bundled CJK font as fallback to the program's default font, so
// Chinese text shows on a machine without a CJK font of its own; the system's
// fonts stay in the chain for what the bundled one lacks. Registering the
// font costs milliseconds and megabytes the welcome page does not need, so
// this runs first when a window with text is made; later calls do nothing.
void UseProgramFont();

}  // namespace gasdensity::ui
