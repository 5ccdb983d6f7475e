// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/echo_text.h"

#include <cstdio>

#include "core/text_forms.h"

namespace gasdensity {
namespace {

constexpr std::string_view kEllipsis = "…";

// Code points that move the cursor, change the terminal or reorder the text
// around them rather than stand for a character.
bool IsControl(char32_t c) {
    if (c == U'\t') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || (c >= 0x200E && c <= 0x200F) ||
           c == 0x061C || c == 0xFEFF;
}

// One character of UTF-8 text, or one byte that is not part of one.
struct Character {
    std::size_t length = 1;
    bool valid = false;
    char32_t code = 0;
};

Character CharacterAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::string_view bytes = text.substr(i, length);
    const std::u32string decoded = DecodeUtf8(bytes);
    // U+FFFD stands for bad bytes unless the text really holds it.
    if (bytes.size() == length && decoded.size() == 1 && (decoded[0] != 0xFFFD || bytes == "\uFFFD")) {
        return {length, true, decoded[0]};
    }
    return {1, false, lead};
}

// The end of the text's first `limit` characters, or npos when the text has
// no more than that.
std::size_t EndOfFirst(std::string_view text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i).length) {
        if (count++ == limit) return i;
    }
    return std::string_view::npos;
}

void AppendEscaped(std::string& out, char32_t c) {
    char escaped[16];
    if (c <= 0xFF) {
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
    } else {
        std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(c));
    }
    out += escaped;
}

}  // namespace

std::string BoundedText(std::string_view text, std::size_t limit) {
    const std::size_t end = EndOfFirst(text, limit);
    if (end == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, end)) + std::string(kEllipsis);
}

std::string EchoText(std::string_view text, std::size_t limit) {
    const std::size_t end = EndOfFirst(text, limit);
    const std::string_view shown = text.substr(0, end);
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size();) {
        const Character c = CharacterAt(shown, i);
        if (!c.valid || IsControl(c.code)) {
            AppendEscaped(out, c.code);
        } else {
            out += shown.substr(i, c.length);
        }
        i += c.length;
    }
    if (end != std::string_view::npos) out += kEllipsis;
    return out;
}

}  // namespace gasdensity
