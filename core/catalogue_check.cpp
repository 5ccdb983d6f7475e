// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalogue_check.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/number_text.h"

namespace gasdensity {

std::vector<std::string> CatalogueProblems(std::span<const CatalogueEntry> rows) {
    std::vector<std::string> problems;
    for (const CatalogueEntry& entry : rows) {
        const SubstanceRecord& r = entry.record;
        const auto report = [&](std::string_view field, std::string_view text, std::string_view what) {
            problems.push_back(std::string(r.Name) + ": " + std::string(field) + " \"" + std::string(text) +
                               "\" " + std::string(what));
        };
        // Reads a field; a text that does not convert is reported and reads as NaN,
        // which fails every comparison below without a second report.
        const auto read = [&](std::string_view field, std::string_view text) {
            const NumberTextResult parsed = ParseNumberText(text);
            if (parsed.error == NumberTextError::None) return parsed.value;
            report(field, text, "is not a number");
            return std::numeric_limits<double>::quiet_NaN();
        };
        const double low = read("RangeLow", r.RangeLow);
        const double high = read("RangeHigh", r.RangeHigh);
        const double a = read("CoefA", r.CoefA);
        const double b = read("CoefB", r.CoefB);
        const double n = read("CoefN", r.CoefN);
        const double tc = read("CritTemp", r.CritTemp);
        using std::isnan;
        if (!isnan(a) && !(a > 0.0)) report("CoefA", r.CoefA, "is not above 0");
        if (!isnan(b) && !(b > 0.0 && b < 1.0)) report("CoefB", r.CoefB, "is not between 0 and 1");
        if (!isnan(n) && !(n > 0.0 && n < 1.0)) report("CoefN", r.CoefN, "is not between 0 and 1");
        if (!isnan(tc) && !(tc > 0.0)) report("CritTemp", r.CritTemp, "is not above 0 K");
        if (!isnan(low) && !isnan(high) && !(low < high))
            report("RangeLow", r.RangeLow, "is not below RangeHigh");
    }
    return problems;
}

}  // namespace gasdensity
