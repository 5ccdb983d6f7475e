// SPDX-License-Identifier: GPL-3.0-or-later

// The number conversion agrees with strtod in the "C" locale wherever both
// accept the whole text, and never yields a value that is not finite; the
// typed-temperature reading agrees with it on every ASCII text without a
// unit, and with a unit reads the number before it.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/number_text.h"
#include "core/temperature_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool cLocale = std::setlocale(LC_ALL, "C") != nullptr;
    FUZZ_CHECK(cLocale);

    const std::string text(reinterpret_cast<const char*>(data), size);
    const gasdensity::NumberTextResult ours = gasdensity::ParseNumberText(text);
    const gasdensity::TemperatureReading typed = gasdensity::ReadTemperatureText(text);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii && typed.unit == gasdensity::TemperatureUnit::None) {
        const bool read = typed.error == gasdensity::TemperatureTextError::None;
        FUZZ_CHECK(read == (ours.error == gasdensity::NumberTextError::None));
        if (read) FUZZ_CHECK(typed.celsius == ours.value);
    }
    if (ascii && typed.error == gasdensity::TemperatureTextError::None &&
        typed.unit == gasdensity::TemperatureUnit::Kelvin) {
        // The number before the "K", less 273.15.
        std::string number = text;
        while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.pop_back();
        FUZZ_CHECK(!number.empty() && number.back() == 'K');
        number.pop_back();
        const gasdensity::NumberTextResult kelvin = gasdensity::ParseNumberText(number);
        FUZZ_CHECK(kelvin.error == gasdensity::NumberTextError::None &&
                   typed.celsius == kelvin.value - 273.15);
    }
    if (typed.error == gasdensity::TemperatureTextError::None) FUZZ_CHECK(std::isfinite(typed.celsius));
    if (ours.error != gasdensity::NumberTextError::None) return 0;
    FUZZ_CHECK(std::isfinite(ours.value));

    // strtod skips leading blanks only; give it the text without trailing ones.
    std::string trimmed = text;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.pop_back();
    errno = 0;
    char* end = nullptr;
    const double theirs = std::strtod(trimmed.c_str(), &end);
    const bool theyAccept = end == trimmed.c_str() + trimmed.size() && errno != ERANGE;
    if (theyAccept) FUZZ_CHECK(theirs == ours.value);
    return 0;
}
