// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/liquid_range.h"

#include "core/catalogue.h"

namespace gasdensity {

LiquidRange LiquidRangeTexts(std::string_view name) {
    const SubstanceRecord* row = FindSubstance(name);
    if (row == nullptr) return {};
    return {row->RangeLow, row->RangeHigh};
}

}  // namespace gasdensity
