// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// User text as it may be shown back: in a message, on a terminal, in a window.
#include <cstddef>
#include <string>
#include <string_view>

namespace gasdensity {

// How many characters of a text a message quotes before it ends it with "…".
inline constexpr std::size_t kEchoLength = 40;

// The text bounded to its first `limit` characters, "…" after them; control
// characters (line breaks, escape sequences, bidirectional overrides) as
// \xNN or \u{NNNN} and bytes that are not UTF-8 as \xNN, so that an echo
// can neither run on, restyle a terminal nor forge a line. Blanks and tabs
// stay as they are. Reads no further into the text than the limit needs.
std::string EchoText(std::string_view text, std::size_t limit = kEchoLength);

// The text bounded to its first `limit` characters, "…" after them, and
// otherwise unchanged, for forms that escape on their own (JSON).
std::string BoundedText(std::string_view text, std::size_t limit = kEchoLength);

}  // namespace gasdensity
