// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The constant substance catalogue: one generated row per substance, keyed by
// CAS number; positions, list order and count follow from the table.
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "core/catalogue_entry.h"
#include "core/catalogue_table.h"

namespace gasdensity {

inline constexpr std::size_t kCatalogueSize = std::size(detail::kCatalogueRows);

// All rows in catalogue order, which is the lookup order.
std::span<const CatalogueEntry, kCatalogueSize> SubstanceCatalogue();

// All rows in the order of the substance list: the ranked rows by rank, then
// the others in catalogue order.
std::span<const SubstanceRecord* const, kCatalogueSize> DisplayOrder();

// The row whose Name equals the text byte for byte (no two rows share a
// name), or nullptr. Names are UTF-8; byte equality is code-unit equality.
const SubstanceRecord* FindSubstance(std::string_view name);

// 1-based catalogue position of a row of the catalogue (0 for a record that
// is not one), in constant time: lookups use it on every calculation.
std::size_t CataloguePosition(const SubstanceRecord& row);

// The entry a row of the catalogue belongs to: its identity, names, source
// and uncertainty. Only for rows of the catalogue (FindSubstance, DisplayOrder).
const CatalogueEntry& EntryOf(const SubstanceRecord& row);

}  // namespace gasdensity
