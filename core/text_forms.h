// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Character forms that Chinese input methods produce, and their ASCII
// equivalents, for reading typed names and temperatures.
#include <string>
#include <string_view>

namespace gasdensity {

// Code points of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// UTF-16 (Windows' wide strings) as UTF-8; an unpaired surrogate reads as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Full-width ASCII forms (U+FF01..U+FF5E) as ASCII and the ideographic space
// as a blank: the pairs Unicode declares equivalent, so nothing is guessed.
// The full-width comma "，" stays: catalogue names are written with it.
std::string HalfWidthForms(std::string_view text);

// HalfWidthForms, plus the look-alikes an input method gives for "." and "-"
// in Chinese punctuation mode ("。", "−", "—"). Only for advice: these are
// not the same characters, so nothing is computed from this form.
std::string AsciiLookAlikes(std::string_view text);

// A blank: ASCII space, tab or ideographic space.
bool IsBlank(char32_t c);

// Nothing but blanks (or nothing at all).
bool IsBlankText(std::string_view text);

}  // namespace gasdensity
