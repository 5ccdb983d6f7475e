// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The typed temperature: ASCII decimal text as ParseNumberText reads it, and
// the same number typed with full-width characters.
#include <string_view>

namespace gasdensity {

enum class TemperatureTextError {
    None,
    Empty,         // nothing but blanks
    NotHalfWidth,  // a number once "。", "−" and the like are ASCII; not read
    NotANumber,
    OutOfRange,
};

struct TemperatureReading {
    double celsius = 0.0;
    TemperatureTextError error = TemperatureTextError::None;
};

// Every ASCII text reads exactly as ParseNumberText reads it. Full-width
// digits, signs, point and "ｅ" and the ideographic space read as their ASCII
// forms ("－１９６．４" is -196.4).
TemperatureReading ReadTemperatureText(std::string_view text);

}  // namespace gasdensity
