#pragma once

namespace gasdensity::ui {

// Adds the bundled CJK font as fallback to the program's default font, so
// Chinese text shows on a machine without a CJK font of its own.
void UseProgramFont();

}  // namespace gasdensity::ui
