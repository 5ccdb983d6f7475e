// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <string_view>

namespace gasdensity::cli {

// A JSON string literal, quotes included. Well-formed UTF-8 passes through
// unchanged but for
// the escapes JSON needs; each byte that is not part of it becomes U+FFFD.
std::string JsonString(std::string_view text);

// A name as given, as a JSON string, bounded as every echo of user text is.
std::string JsonName(std::string_view name);

// A JSON number that reads back as the same double.
std::string JsonNumber(double value);

}  // namespace gasdensity::cli
