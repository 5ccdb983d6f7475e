// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows speak the user's language where the program has it, else
// Chinese, the language of the texts in the sources.

namespace gasdensity::ui {

// Installs the translation for the system's user-interface languages, the
// first one the program carries; none for Chinese. Call it once, before any
// window is made. True when a translation was installed.
bool UseSystemLanguage();

}  // namespace gasdensity::ui
