// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The constant substance catalogue: one row per entry of the substance list.
#include <cstddef>
#include <span>
#include <string_view>

namespace gasdensity {

// One catalogue row. Every field is the exact stored text; numbers are
// converted only when they enter the arithmetic.
struct SubstanceRecord {
    std::string_view Name;
    std::string_view RangeLow;   // degrees Celsius
    std::string_view RangeHigh;  // degrees Celsius
    std::string_view CoefA;      // g/mL
    std::string_view CoefB;
    std::string_view CoefN;
    std::string_view CritTemp;  // kelvin
};

// A row with where its numbers come from and how far they can be trusted.
struct CatalogueEntry {
    SubstanceRecord record;
    std::string_view englishName;
    std::string_view cas;
    std::string_view source;
    std::string_view uncertainty;  // expected, e.g. "1 %" or "10 %, estimate"
};

inline constexpr std::size_t kCatalogueSize = 156;

// All rows in catalogue order, which is the lookup order.
std::span<const CatalogueEntry, kCatalogueSize> SubstanceCatalogue();

// All rows in the order of the substance list.
std::span<const SubstanceRecord* const, kCatalogueSize> DisplayOrder();

// The row whose Name equals the text byte for byte (no two rows share a
// name), or nullptr. Names are UTF-8; byte equality is code-unit equality.
const SubstanceRecord* FindSubstance(std::string_view name);

// 1-based catalogue position of a row of the catalogue (0 for a record that
// is not one), in constant time: lookups use it on every calculation.
std::size_t CataloguePosition(const SubstanceRecord& row);

}  // namespace gasdensity
