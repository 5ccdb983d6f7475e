// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/temperature_text.h"

#include <string>
#include <utility>

#include "core/number_text.h"
#include "core/text_forms.h"

namespace gasdensity {
namespace {

constexpr double kKelvinAtZeroCelsius = 273.15;

TemperatureReading FromNumber(const NumberTextResult& number, TemperatureUnit unit = TemperatureUnit::None) {
    switch (number.error) {
        case NumberTextError::None: {
            const double celsius =
                unit == TemperatureUnit::Kelvin ? number.value - kKelvinAtZeroCelsius : number.value;
            return {celsius, TemperatureTextError::None, unit};
        }
        case NumberTextError::OutOfRange: return {0.0, TemperatureTextError::OutOfRange, unit};
        case NumberTextError::NotANumber: break;
    }
    return {0.0, TemperatureTextError::NotANumber};
}

// The unit a text ends with, and the text before it; blanks around the unit
// go with it. The minus sign U+2212 is the minus it looks like.
struct Split {
    std::string number;
    TemperatureUnit unit = TemperatureUnit::None;
};

Split SplitUnit(const std::string& halfWidth) {
    constexpr std::string_view kMinusSign = "\u2212";
    std::string text;
    text.reserve(halfWidth.size());
    for (std::size_t i = 0; i < halfWidth.size();) {
        if (std::string_view(halfWidth).substr(i, kMinusSign.size()) == kMinusSign) {
            text += '-';
            i += kMinusSign.size();
        } else {
            text += halfWidth[i++];
        }
    }
    const auto trimRight = [](std::string& t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    };
    trimRight(text);
    // Longest first: "°C" and "℃" before a bare letter.
    constexpr std::pair<std::string_view, TemperatureUnit> kUnits[] = {
        {"\u2103", TemperatureUnit::Celsius},   // ℃
        {"\u00B0C", TemperatureUnit::Celsius},  // °C
        {"\u212A", TemperatureUnit::Kelvin},    // the kelvin sign
        {"K", TemperatureUnit::Kelvin},
    };
    for (const auto& [suffix, unit] : kUnits) {
        if (text.size() > suffix.size() && text.ends_with(suffix)) {
            text.resize(text.size() - suffix.size());
            trimRight(text);
            return {text, unit};
        }
    }
    return {text, TemperatureUnit::None};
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
    const Split split = SplitUnit(halfWidth);
    if (split.number != halfWidth) {
        const NumberTextResult number = ParseNumberText(split.number);
        if (number.error != NumberTextError::NotANumber) return FromNumber(number, split.unit);
    }
    // Only look-alikes would make it a number: say so, but read nothing.
    const std::string lookAlikes = AsciiLookAlikes(split.number);
    if (lookAlikes != split.number && ParseNumberText(lookAlikes).error != NumberTextError::NotANumber) {
        return {0.0, TemperatureTextError::NotHalfWidth};
    }
    return {0.0, TemperatureTextError::NotANumber};
}

}  // namespace gasdensity
