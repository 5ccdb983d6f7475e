// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/liquid_range.h"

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
    const NumberTextResult low = ParseNumberText(row.RangeLow);
    const NumberTextResult high = ParseNumberText(row.RangeHigh);
    if (low.error == NumberTextError::None && celsius < low.value) return RangePlace::Below;
    if (high.error == NumberTextError::None && celsius > high.value) return RangePlace::Above;
    return RangePlace::Inside;
}

}  // namespace gasdensity
