// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_forms.h"

#include <algorithm>

namespace gasdensity {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kFullWidthComma = 0xFF0C;

// Length of the sequence a lead byte starts, 0 for a continuation or invalid byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

char32_t HalfWidth(char32_t c) {
    if (c == kIdeographicSpace) return U' ';
    if (c >= 0xFF01 && c <= 0xFF5E && c != kFullWidthComma) return c - 0xFF01 + U'!';
    return c;
}

char32_t LookAlike(char32_t c) {
    switch (c) {
        case U'。':
        case U'｡': return U'.';
        case U'−':
        case U'–':
        case U'—': return U'-';
        default: return HalfWidth(c);
    }
}

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
    // ASCII text, by far the common case, maps to itself.
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(text);
    std::u32string points = DecodeUtf8(text);
    for (char32_t& c : points) c = map(c);
    return EncodeUtf8(points);
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            points += 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        } else {
            points += unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit;
        }
    }
    return EncodeUtf8(points);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            out += kReplacement;
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string HalfWidthForms(std::string_view text) { return MapCodePoints(text, HalfWidth); }

std::string AsciiLookAlikes(std::string_view text) { return MapCodePoints(text, LookAlike); }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == kIdeographicSpace; }

bool IsBlankText(std::string_view text) {
    const std::u32string points = DecodeUtf8(text);
    return std::all_of(points.begin(), points.end(), IsBlank);
}

}  // namespace gasdensity
