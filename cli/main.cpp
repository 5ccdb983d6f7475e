// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli.h"
#include "platform/console/console.h"

int main(int argc, char** argv) {
    using gasdensity::cli::CheckedFileBuffer;
    const gasdensity::platform::Utf8Console console;
    const std::vector<std::string> arguments = gasdensity::platform::Utf8Arguments(argc, argv);
    CheckedFileBuffer outBuffer(stdout);
    CheckedFileBuffer errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const std::vector<std::string_view> args(arguments.begin() + (arguments.empty() ? 0 : 1),
                                             arguments.end());
    const int status = gasdensity::cli::Run(args, out, err);
    return gasdensity::cli::FinishOutput(status, outBuffer, errBuffer);
}
