#include "core/catalogue.h"

#include <array>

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

}  // namespace

std::span<const CatalogueEntry, kCatalogueSize> SubstanceCatalogue() {
    return std::span<const CatalogueEntry, kCatalogueSize>(detail::kCatalogueRows, kCatalogueSize);
}

std::span<const SubstanceRecord* const, kCatalogueSize> DisplayOrder() {
    static const auto order = BuildDisplayOrder();
    return order;
}

const SubstanceRecord* FindSubstance(std::string_view name) {
    for (const CatalogueEntry& entry : detail::kCatalogueRows) {
        if (entry.record.Name == name) return &entry.record;
    }
    return nullptr;
}

std::size_t CataloguePosition(const SubstanceRecord& row) {
    for (std::size_t i = 0; i < kCatalogueSize; ++i) {
        if (&detail::kCatalogueRows[i].record == &row) return i + 1;
    }
    return 0;
}

}  // namespace gasdensity
