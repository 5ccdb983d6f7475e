// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows speak the user's language where the program has it, else
// Chinese, the language of the texts in the sources.
#include <string_view>

#include <QString>

namespace gasdensity::ui {

// Installs the translation for the system's user-interface languages, the
// first one the program carries; none for Chinese. Call it once, before any
// window is made. True when a translation was installed.
bool UseSystemLanguage();

// A text the data hold in Chinese and in English (a substance name, the
// program title), in the language the windows speak; the Chinese where the
// English is empty.
QString InProgramLanguage(std::string_view chinese, std::string_view english);

// A catalogue name as the windows show it: the name itself in Chinese, its
// English name where the windows speak English.
QString SubstanceName(std::string_view catalogueName);

}  // namespace gasdensity::ui
