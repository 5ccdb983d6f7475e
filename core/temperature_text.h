// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The typed temperature: ASCII decimal text as ParseNumberText reads it, the
// same number typed with full-width characters or the minus sign U+2212, and
// with its unit written after it: "℃" or "°C", or "K" for kelvin.
#include <string_view>

namespace gasdensity {

enum class TemperatureTextError {
    None,
    Empty,         // nothing but blanks
    NotHalfWidth,  // a number once "。", "−" and the like are ASCII; not read
    NotANumber,
    OutOfRange,
};

enum class TemperatureUnit {
    None,     // a bare number: degrees Celsius
    Celsius,  // "℃" or "°C" after it
    Kelvin,   // "K" after it
};

struct TemperatureReading {
    double celsius = 0.0;
    TemperatureTextError error = TemperatureTextError::None;
    TemperatureUnit unit = TemperatureUnit::None;  // as written
};

// Every ASCII text without a unit reads exactly as ParseNumberText reads it.
// Full-width digits, signs, point and "ｅ", the ideographic space and the
// minus sign U+2212 read as their ASCII forms ("－１９６．４" is -196.4). A
// unit may follow, with or without a blank: "-196.4℃", "-196.4 °C" and
// "76.75 K" are all -196.4 °C (kelvin less 273.15).
TemperatureReading ReadTemperatureText(std::string_view text);

}  // namespace gasdensity
