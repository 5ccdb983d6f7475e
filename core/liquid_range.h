// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include "core/catalogue_entry.h"

namespace gasdensity {

struct LiquidRange {
    std::string_view low;   // RangeLow, as stored
    std::string_view high;  // RangeHigh, as stored
};

// The stored range texts of the named substance, or two empty texts.
LiquidRange LiquidRangeTexts(std::string_view name);

// Where a temperature lies against a row's liquid range, both ends inside.
enum class RangePlace {
    Inside,
    Below,  // below RangeLow: the substance may be solid; the value is extrapolated
    Above,  // above RangeHigh yet not above Tc: still liquid; the value is extrapolated
};

// Where celsius lies against the row's RangeLow and RangeHigh. Above the
// critical temperature there is no value to flag: EvaluateDensity fails there.
RangePlace PlaceInLiquidRange(const SubstanceRecord& row, double celsius);

// A range text as a number, or NaN when it reads as none.
double RangeEnd(std::string_view text);

// The same against ends already read; a NaN end gives no flag on its side.
RangePlace PlaceBetween(double low, double high, double celsius);

}  // namespace gasdensity
