// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/uncertainty_text.h"

#include <gtest/gtest.h>

#include "core/catalogue.h"

namespace gasdensity {
namespace {

struct UncertaintyCase {
    std::string_view text;
    std::string_view percent;
    Trust trust;
};

class ReadUncertaintyTest : public ::testing::TestWithParam<UncertaintyCase> {};

TEST_P(ReadUncertaintyTest, ReadsPercentAndTrust) {
    const UncertaintyCase& c = GetParam();
    const Uncertainty read = ReadUncertainty(c.text);
    EXPECT_EQ(read.percent, c.percent);
    EXPECT_EQ(read.trust, c.trust);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadUncertaintyTest,
                         ::testing::Values(UncertaintyCase{"1 %", "1", Trust::Plain},
                                           UncertaintyCase{"2.5 %", "2.5", Trust::Plain},
                                           UncertaintyCase{"5 %, unchecked", "5", Trust::Unchecked},
                                           UncertaintyCase{"20 %, estimate", "20", Trust::Estimate},
                                           UncertaintyCase{"", "", Trust::Unread},
                                           UncertaintyCase{"about 5 %", "about 5 %", Trust::Unread},
                                           UncertaintyCase{"5 %, guessed", "5 %, guessed", Trust::Unread},
                                           UncertaintyCase{"5%", "5%", Trust::Unread},
                                           UncertaintyCase{". %", ". %", Trust::Unread}));

// Every row of the catalogue has a text of a known form.
TEST(ReadUncertaintyTest, EveryCatalogueRowReads) {
    for (const CatalogueEntry& entry : SubstanceCatalogue()) {
        EXPECT_NE(ReadUncertainty(entry.uncertainty).trust, Trust::Unread) << entry.record.Name;
    }
}

}  // namespace
}  // namespace gasdensity
