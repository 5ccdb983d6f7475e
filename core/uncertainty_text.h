// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace gasdensity {

// How far a catalogue row's numbers are checked.
enum class Trust {
    Plain,      // "1 %": checked against measurements
    Unchecked,  // "5 %, unchecked"
    Estimate,   // "20 %, estimate"
    Unread,     // a text of another form: shown as it is
};

struct Uncertainty {
    std::string_view percent;  // "20" of "20 %, estimate"; the whole text when Unread
    Trust trust;
};

// Reads a row's uncertainty text, the one place that knows its form.
Uncertainty ReadUncertainty(std::string_view text);

}  // namespace gasdensity
