// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json.h"

#include <charconv>
#include <cstdio>

#include "core/echo_text.h"
#include "core/text_forms.h"

namespace gasdensity::cli {

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    // Bytes that are not UTF-8 would make the whole document invalid: each
    // reads as U+FFFD.
    for (const char32_t c : DecodeUtf8(text)) {
        switch (c) {
            case U'"': json += "\\\""; break;
            case U'\\': json += "\\\\"; break;
            case U'\n': json += "\\n"; break;
            case U'\t': json += "\\t"; break;
            case U'\r': json += "\\r"; break;
            case U'\uFFFD': json += "\\ufffd"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    json += escaped;
                } else {
                    json += EncodeUtf8(std::u32string_view(&c, 1));
                }
        }
    }
    json += '"';
    return json;
}

std::string JsonName(std::string_view name) { return JsonString(BoundedText(name)); }

std::string JsonNumber(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "null";
}

}  // namespace gasdensity::cli
