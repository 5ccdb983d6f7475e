// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/console/console.h"

namespace gasdensity::platform {

// Arguments and terminals speak UTF-8 here already.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

}  // namespace gasdensity::platform
