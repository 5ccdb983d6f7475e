// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
    using gasdensity::cli::CheckedFileBuffer;
    CheckedFileBuffer outBuffer(stdout);
    CheckedFileBuffer errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = gasdensity::cli::Run(args, out, err);
    return gasdensity::cli::FinishOutput(status, outBuffer, errBuffer);
}
