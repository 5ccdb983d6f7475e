// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's console, the same on every system: arguments arrive as
// UTF-8 and UTF-8 output shows as text. Windows gives arguments in the ANSI
// code page and shows console output in the console's own code page unless
// told otherwise; elsewhere both are UTF-8 already.
#include <string>
#include <vector>

namespace gasdensity::platform {

// The program's arguments, its name first, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// While it lives, a console that standard output or error writes to shows
// UTF-8; the console's earlier code page comes back when it ends.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    [[maybe_unused]] unsigned int earlierCodePage_ = 0;  // 0: left as it was; Windows only
};

}  // namespace gasdensity::platform
