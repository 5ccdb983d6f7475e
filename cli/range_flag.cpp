// SPDX-License-Identifier: GPL-3.0-or-later

// How the command line marks a value outside its row's liquid range: the
// value stays, and every form says it is extrapolated.
#include <string>

#include "cli/commands.h"
#include "cli/json.h"

namespace gasdensity::cli {

std::string_view RangeCode(RangePlace range) {
    switch (range) {
        case RangePlace::Inside: return "inside";
        case RangePlace::Below: return "below";
        case RangePlace::Above: return "above";
    }
    return "inside";
}

std::string_view RangeNote(RangePlace range) {
    switch (range) {
        case RangePlace::Inside: return {};
        case RangePlace::Below: return "below liquid range";
        case RangePlace::Above: return "above liquid range";
    }
    return {};
}

std::string RangeWarning(const SubstanceRecord& row, double celsius, RangePlace range) {
    if (range == RangePlace::Inside) return {};
    std::string text = "gasdensity: warning: " + JsonNumber(celsius + 0.0) + " °C is ";
    text += range == RangePlace::Below ? "below" : "above";
    text += " the liquid range of " + std::string(row.Name) + " (" + std::string(NumberText(row.RangeLow)) +
            " to " + std::string(NumberText(row.RangeHigh)) + " °C): ";
    // Most rows' low end is the melting or triple point, but not every row's.
    text += range == RangePlace::Below ? "it may be solid there" : "it is still liquid there";
    return text + "; the value is extrapolated\n";
}

}  // namespace gasdensity::cli
