// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalogue.h"

#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>

namespace gasdensity {
namespace {

// Two rows with one identity or one name would make lookups ambiguous.
constexpr bool KeysAndNamesAreDistinct() {
    for (std::size_t i = 0; i < kCatalogueSize; ++i) {
        for (std::size_t j = i + 1; j < kCatalogueSize; ++j) {
            const CatalogueEntry& a = detail::kCatalogueRows[i];
            const CatalogueEntry& b = detail::kCatalogueRows[j];
            if (a.cas == b.cas || a.record.Name == b.record.Name) return false;
        }
    }
    return true;
}
static_assert(KeysAndNamesAreDistinct(), "two catalogue rows share a CAS number or a name");

// The list as catalogue indices: the ranked rows first, by rank, then the
// others in catalogue order. Indices rather than pointers, because some
// compilers cannot compare addresses in a constant expression.
constexpr std::size_t kNoRow = kCatalogueSize;

constexpr std::array<std::size_t, kCatalogueSize> BuildDisplayIndices() {
    std::array<std::size_t, kCatalogueSize> order{};
    order.fill(kNoRow);
    std::size_t next = 0;
    for (const CatalogueEntry& entry : detail::kCatalogueRows) next += entry.listRank != 0 ? 1 : 0;
    for (std::size_t row = 0; row < kCatalogueSize; ++row) {
        const std::size_t rank = detail::kCatalogueRows[row].listRank;
        if (rank == 0) {
            if (next < kCatalogueSize) order[next++] = row;
        } else if (rank <= kCatalogueSize) {
            order[rank - 1] = row;
        }
    }
    return order;
}

constexpr auto kDisplayIndices = BuildDisplayIndices();

// Ranks that skip or repeat a number would leave a row out of the list.
constexpr bool IsEveryRowOnce(const std::array<std::size_t, kCatalogueSize>& order) {
    for (std::size_t i = 0; i < kCatalogueSize; ++i) {
        if (order[i] == kNoRow) return false;
        for (std::size_t j = i + 1; j < kCatalogueSize; ++j) {
            if (order[i] == order[j]) return false;
        }
    }
    return true;
}
static_assert(IsEveryRowOnce(kDisplayIndices), "list ranks must run 1, 2, ... without gaps or repeats");

constexpr std::array<const SubstanceRecord*, kCatalogueSize> BuildDisplayOrder() {
    std::array<const SubstanceRecord*, kCatalogueSize> order{};
    for (std::size_t i = 0; i < kCatalogueSize; ++i)
        order[i] = &detail::kCatalogueRows[kDisplayIndices[i]].record;
    return order;
}

constexpr auto kDisplayOrder = BuildDisplayOrder();

// Lookup runs on every pointer move over the window; a hash index keeps it
// flat. Each name is one row's (checked above, and in catalogue_test).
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

std::span<const SubstanceRecord* const, kCatalogueSize> DisplayOrder() { return kDisplayOrder; }

const SubstanceRecord* FindSubstance(std::string_view name) {
    static const auto index = BuildNameIndex();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

const CatalogueEntry& EntryOf(const SubstanceRecord& row) {
    return SubstanceCatalogue()[CataloguePosition(row) - 1];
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
