// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/substance_identities.h"

namespace gasdensity {

std::span<const SubstanceIdentity, kSubstanceIdentityCount> SubstanceIdentities() {
    return std::span<const SubstanceIdentity, kSubstanceIdentityCount>(detail::kSubstanceIdentities,
                                                                       kSubstanceIdentityCount);
}

}  // namespace gasdensity
