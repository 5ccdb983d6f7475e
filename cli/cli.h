// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command-line front end, separate from main() so tests can drive it.
#include <ostream>
#include <span>
#include <string_view>

namespace gasdensity::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a calculation failed or a name is unknown
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWriteError = 3;  // the output could not be written

// Runs the command given by the arguments (without the program name).
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace gasdensity::cli
