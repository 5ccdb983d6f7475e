// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Help for a name that is not in the catalogue: the names the user most
// likely meant, and a looser search for scripts. FindSubstance stays exact.
#include <cstddef>
#include <string_view>
#include <vector>

namespace gasdensity {

// How a suggestion relates to the text typed.
enum class NameHint {
    Blanks,       // blanks around or inside the name
    FullWidth,    // full-width letters or digits, or subscript digits
    AsciiComma,   // "," where the list writes "，"
    ChineseForm,  // "氮气", "液氮", "液态氮", "正丁烷"
    Formula,      // "N2", "co2"
    EnglishName,  // English name or synonym, "nitrogen", "R22"
    CasNumber,    // "7727-37-9"
    NearMiss,     // a character or two off
};

struct NameSuggestion {
    std::string_view name;  // a catalogue name
    NameHint hint;
};

inline constexpr std::size_t kMaxSuggestions = 6;

// Likely intended names, best first, at most kMaxSuggestions; none for a
// catalogue name or when nothing comes close.
std::vector<NameSuggestion> SuggestNames(std::string_view text);

// Every catalogue name, in list order, that the text names by formula,
// English name, synonym, CAS number or Chinese form, or that contains it.
std::vector<std::string_view> FindNames(std::string_view text);

}  // namespace gasdensity
