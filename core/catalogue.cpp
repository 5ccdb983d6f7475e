// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalogue.h"

#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "core/catalogue_table.h"

namespace gasdensity {
namespace {

// The list starts with the six most common gases (nitrogen, oxygen, argon,
// carbon dioxide, helium, hydrogen), then every other row in catalogue order.
constexpr std::array<std::size_t, 6> kFavouritePositions{107, 116, 5, 22, 73, 79};

constexpr bool IsFavourite(std::size_t position) {
    for (std::size_t favourite : kFavouritePositions) {
        if (favourite == position) return true;
    }
    return false;
}

std::array<const SubstanceRecord*, kCatalogueSize> BuildDisplayOrder() {
    std::array<const SubstanceRecord*, kCatalogueSize> order{};
    std::size_t next = 0;
    for (std::size_t position : kFavouritePositions) {
        order[next++] = &detail::kCatalogueRows[position - 1].record;
    }
    for (std::size_t position = 1; position <= kCatalogueSize; ++position) {
        if (!IsFavourite(position)) order[next++] = &detail::kCatalogueRows[position - 1].record;
    }
    return order;
}

// Lookup runs on every pointer move over the window; a hash index keeps it
// flat. Each name is one row's (catalogue_test checks that names are distinct).
std::unordered_map<std::string_view, const SubstanceRecord*> BuildNameIndex() {
    std::unordered_map<std::string_view, const SubstanceRecord*> index;
    index.reserve(kCatalogueSize);
    for (const CatalogueEntry& entry : detail::kCatalogueRows)
        index.emplace(entry.record.Name, &entry.record);
    return index;
}

}  // namespace

std::span<const CatalogueEntry, kCatalogueSize> SubstanceCatalogue() {
    return std::span<const CatalogueEntry, kCatalogueSize>(detail::kCatalogueRows, kCatalogueSize);
}

std::span<const SubstanceRecord* const, kCatalogueSize> DisplayOrder() {
    static const auto order = BuildDisplayOrder();
    return order;
}

const SubstanceRecord* FindSubstance(std::string_view name) {
    static const auto index = BuildNameIndex();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

std::size_t CataloguePosition(const SubstanceRecord& row) {
    // The record is the first member of its entry, so the pointers convert; a
    // record from elsewhere lies outside the table and has no position.
    static_assert(std::is_standard_layout_v<CatalogueEntry> && offsetof(CatalogueEntry, record) == 0);
    const auto* entry = reinterpret_cast<const CatalogueEntry*>(&row);
    const CatalogueEntry* first = detail::kCatalogueRows;
    const std::less<const CatalogueEntry*> before;
    if (before(entry, first) || !before(entry, first + kCatalogueSize)) return 0;
    return static_cast<std::size_t>(entry - first) + 1;
}

}  // namespace gasdensity
