// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/liquid_range.h"

#include <limits>

#include "core/catalogue.h"
#include "core/number_text.h"

namespace gasdensity {

LiquidRange LiquidRangeTexts(std::string_view name) {
    const SubstanceRecord* row = FindSubstance(name);
    if (row == nullptr) return {};
    return {row->RangeLow, row->RangeHigh};
}

RangePlace PlaceInLiquidRange(const SubstanceRecord& row, double celsius) {
    // An end whose text reads as no number gives no flag on its side: a flag
    // drawn from a misread end would be as wrong as the value it marks.
    // CatalogueProblems holds every row's ends to be numbers.
    return PlaceBetween(RangeEnd(row.RangeLow), RangeEnd(row.RangeHigh), celsius);
}

double RangeEnd(std::string_view text) {
    const NumberTextResult end = ParseNumberText(text);
    return end.error == NumberTextError::None ? end.value : std::numeric_limits<double>::quiet_NaN();
}

RangePlace PlaceBetween(double low, double high, double celsius) {
    // Comparisons with NaN are false: an unread end flags nothing.
    if (celsius < low) return RangePlace::Below;
    if (celsius > high) return RangePlace::Above;
    return RangePlace::Inside;
}

}  // namespace gasdensity
