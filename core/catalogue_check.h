// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The conditions every catalogue row must meet before its numbers enter the
// arithmetic. A row that breaks one would not fail loudly: it would give a
// wrong density, or a wrong failure kind.
#include <span>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace gasdensity {

// One line per broken condition ("氮: CoefB 1.2 is not between 0 and 1");
// empty when every row is sound.
std::vector<std::string> CatalogueProblems(std::span<const CatalogueEntry> rows);

}  // namespace gasdensity
