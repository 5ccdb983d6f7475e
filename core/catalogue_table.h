// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/catalogue.h"

namespace gasdensity::detail {

// The rows in catalogue order; defined in the generated catalogue_table.cpp.
extern const CatalogueEntry kCatalogueRows[kCatalogueSize];

}  // namespace gasdensity::detail
