// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/temperature_text.h"

#include <string>

#include "core/number_text.h"
#include "core/text_forms.h"

namespace gasdensity {
namespace {

TemperatureReading FromNumber(const NumberTextResult& number) {
    switch (number.error) {
        case NumberTextError::None: return {number.value, TemperatureTextError::None};
        case NumberTextError::OutOfRange: return {0.0, TemperatureTextError::OutOfRange};
        case NumberTextError::NotANumber: break;
    }
    return {0.0, TemperatureTextError::NotANumber};
}

}  // namespace

TemperatureReading ReadTemperatureText(std::string_view text) {
    const NumberTextResult ascii = ParseNumberText(text);
    if (ascii.error != NumberTextError::NotANumber) return FromNumber(ascii);
    if (IsBlankText(text)) return {0.0, TemperatureTextError::Empty};

    const std::string halfWidth = HalfWidthForms(text);
    if (halfWidth != text) {
        const NumberTextResult wide = ParseNumberText(halfWidth);
        if (wide.error != NumberTextError::NotANumber) return FromNumber(wide);
    }
    // Only look-alikes would make it a number: say so, but read nothing.
    const std::string lookAlikes = AsciiLookAlikes(text);
    if (lookAlikes != halfWidth && ParseNumberText(lookAlikes).error != NumberTextError::NotANumber) {
        return {0.0, TemperatureTextError::NotHalfWidth};
    }
    return {0.0, TemperatureTextError::NotANumber};
}

}  // namespace gasdensity
