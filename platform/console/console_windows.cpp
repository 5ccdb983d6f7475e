// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "core/text_forms.h"
#include "platform/console/console.h"

namespace gasdensity::platform {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // wchar_t is UTF-16 on Windows.
        arguments.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
    }
    LocalFree(wide);
    return arguments;
}

namespace {

bool IsConsole(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

// Output into a pipe or a file stays bytes as written; only a console
// decodes them, by its output code page.
Utf8Console::Utf8Console() {
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE)) return;
    const UINT earlier = GetConsoleOutputCP();
    if (earlier == CP_UTF8 || SetConsoleOutputCP(CP_UTF8) == 0) return;
    earlierCodePage_ = earlier;
}

Utf8Console::~Utf8Console() {
    if (earlierCodePage_ != 0) SetConsoleOutputCP(earlierCodePage_);
}

}  // namespace gasdensity::platform
