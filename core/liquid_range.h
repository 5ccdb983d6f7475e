// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace gasdensity {

struct LiquidRange {
    std::string_view low;   // RangeLow, as stored
    std::string_view high;  // RangeHigh, as stored
};

// The stored range texts of the named substance, or two empty texts.
LiquidRange LiquidRangeTexts(std::string_view name);

}  // namespace gasdensity
