// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/uncertainty_text.h"

namespace gasdensity {
namespace {

bool IsPercent(std::string_view number) {
    if (number.empty() || number.front() == '.' || number.back() == '.') return false;
    int points = 0;
    for (const char c : number) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return points <= 1;
}

}  // namespace

Uncertainty ReadUncertainty(std::string_view text) {
    constexpr std::string_view kPercent = " %";
    const std::size_t end = text.find(kPercent);
    if (end == std::string_view::npos || !IsPercent(text.substr(0, end))) return {text, Trust::Unread};
    const std::string_view number = text.substr(0, end);
    const std::string_view rest = text.substr(end + kPercent.size());
    if (rest.empty()) return {number, Trust::Plain};
    if (rest == ", unchecked") return {number, Trust::Unchecked};
    if (rest == ", estimate") return {number, Trust::Estimate};
    return {text, Trust::Unread};
}

}  // namespace gasdensity
