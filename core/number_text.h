// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decimal text to double, independent of the process locale.
#include <string_view>

namespace gasdensity {

enum class NumberTextError { None, NotANumber, OutOfRange };

struct NumberTextResult {
    double value = 0.0;
    NumberTextError error = NumberTextError::None;
};

// Accepts blanks around the number, a leading sign, "." as the decimal point
// and an optional exponent. Anything else (empty text, letters, "," as a
// separator, digit grouping) is NotANumber; a magnitude beyond the double
// range is OutOfRange. Values too small for a double read as zero.
NumberTextResult ParseNumberText(std::string_view text);

}  // namespace gasdensity
