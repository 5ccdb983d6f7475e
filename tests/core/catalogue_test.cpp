// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalogue_check.h"
#include "core/density.h"
#include "core/liquid_range.h"
#include "core/number_text.h"

namespace gasdensity {
namespace {

struct LookupCase {
    const char* label;
    std::string_view text;
    std::string_view cas;  // empty: no row
};

class FindSubstanceTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindSubstanceTest, ReturnsTheExactMatch) {
    const LookupCase& c = GetParam();
    const SubstanceRecord* row = FindSubstance(c.text);
    if (c.cas.empty()) {
        EXPECT_EQ(row, nullptr);
    } else {
        ASSERT_NE(row, nullptr);
        ASSERT_NE(CataloguePosition(*row), 0u);
        EXPECT_EQ(SubstanceCatalogue()[CataloguePosition(*row) - 1].cas, c.cas);
        EXPECT_EQ(row->Name, c.text);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, FindSubstanceTest,
    ::testing::Values(LookupCase{"Nitrogen", "氮", "7727-37-9"}, LookupCase{"Acetylene", "乙炔", "74-86-2"},
                      LookupCase{"Xenon", "氙", "7440-63-3"}, LookupCase{"Chloroethane", "氯乙烷", "75-00-3"},
                      LookupCase{"VinylChloride", "氯乙烯", "75-01-4"},
                      LookupCase{"ButaneAsListed", "n-丁烷", "106-97-8"},
                      LookupCase{"ButadieneFullWidthComma", "1，3-丁二烯", "106-99-0"},
                      LookupCase{"Air", "空气", "132259-10-0"},
                      LookupCase{"Empty", "", ""}, LookupCase{"LeadingBlank", " 氮", ""},
                      LookupCase{"TrailingBlank", "氮 ", ""}, LookupCase{"UpperCaseN", "N-丁烷", ""},
                      LookupCase{"AsciiComma", "1,3-丁二烯", ""}, LookupCase{"Prefix", "乙", ""},
                      LookupCase{"NameWithNul", std::string_view("氮\0", 4), ""}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

TEST(DisplayOrderTest, SixCommonGasesFirstThenCatalogueOrder) {
    const auto order = DisplayOrder();
    const auto casOf = [](const SubstanceRecord* row) {
        return SubstanceCatalogue()[CataloguePosition(*row) - 1].cas;
    };
    // Nitrogen, oxygen, argon, carbon dioxide, helium, hydrogen.
    const std::string_view first[] = {"7727-37-9", "7782-44-7", "7440-37-1",
                                      "124-38-9",  "7440-59-7", "1333-74-0"};
    for (std::size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(casOf(order[i]), first[i]) << "list entry " << i + 1;
    for (std::size_t i = std::size(first) + 1; i < order.size(); ++i) {
        EXPECT_LT(CataloguePosition(*order[i - 1]), CataloguePosition(*order[i])) << order[i]->Name;
    }
    // A permutation of the catalogue: every row exactly once.
    std::set<const SubstanceRecord*> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), kCatalogueSize);
    EXPECT_EQ(seen.count(nullptr), 0u);
}

TEST(CatalogueTest, NamesAndKeysAreDistinctAndFollowTheTextRules) {
    std::set<std::string_view> names;
    std::set<std::string_view> keys;
    for (const CatalogueEntry& entry : SubstanceCatalogue()) {
        const std::string_view name = entry.record.Name;
        EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
        EXPECT_TRUE(keys.insert(entry.cas).second) << "duplicate CAS number " << entry.cas;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
        EXPECT_EQ(name.find(','), std::string_view::npos) << "ASCII comma in " << name;
        EXPECT_FALSE(entry.source.empty()) << name;
    }
}

// Number texts: optional "-", digits, optional "." and decimals; nothing else.
bool IsPlainDecimal(std::string_view text, std::size_t maxDecimals) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !whole.empty() && digitsOnly(whole) && digitsOnly(decimals) && decimals.size() <= maxDecimals &&
           (point == std::string_view::npos || !decimals.empty());
}

TEST(CatalogueTest, EveryRowHoldsTheInvariants) {
    for (const CatalogueEntry& entry : SubstanceCatalogue()) {
        const SubstanceRecord& r = entry.record;
        SCOPED_TRACE(std::string(r.Name));
        const std::string_view coefA = r.Name == "砷化氢" ? r.CoefA.substr(0, r.CoefA.size() - 1) : r.CoefA;
        EXPECT_TRUE(IsPlainDecimal(r.RangeLow, 3)) << r.RangeLow;
        EXPECT_TRUE(IsPlainDecimal(r.RangeHigh, 2)) << r.RangeHigh;
        EXPECT_TRUE(IsPlainDecimal(r.CritTemp, 2)) << r.CritTemp;
        for (std::string_view coefficient : {coefA, r.CoefB, r.CoefN}) {
            EXPECT_TRUE(IsPlainDecimal(coefficient, 5) && coefficient.find('.') != std::string_view::npos)
                << coefficient;
        }
        const double low = ParseNumberText(r.RangeLow).value;
        const double high = ParseNumberText(r.RangeHigh).value;
        const double a = ParseNumberText(r.CoefA).value;
        const double b = ParseNumberText(r.CoefB).value;
        const double n = ParseNumberText(r.CoefN).value;
        const double tc = ParseNumberText(r.CritTemp).value;
        EXPECT_LT(low, high);
        EXPECT_GT(a, 0.0);
        EXPECT_GT(b, 0.0);
        EXPECT_LT(b, 1.0);
        EXPECT_GT(n, 0.0);
        EXPECT_LT(n, 1.0);
        EXPECT_GT(tc, 0.0);
        // The range lies in the liquid region: at most the critical point.
        EXPECT_LE(high, tc - 273.15 + 1e-9);
        EXPECT_GE(low, -273.15);
    }
}

TEST(CatalogueTest, ArsineKeepsItsTrailingBlank) {
    const SubstanceRecord* arsine = FindSubstance("砷化氢");
    ASSERT_NE(arsine, nullptr);
    EXPECT_EQ(arsine->CoefA, "0.79658 ");
    EXPECT_DOUBLE_EQ(ParseNumberText(arsine->CoefA).value, 0.79658);
}

struct RangeCase {
    const char* label;
    std::string_view name;
    std::string_view low;
    std::string_view high;
};

class LiquidRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LiquidRangeTest, ShowsStoredTextsOrNothing) {
    const RangeCase& c = GetParam();
    const LiquidRange range = LiquidRangeTexts(c.name);
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, LiquidRangeTest,
    ::testing::Values(RangeCase{"Nitrogen", "氮", "-210", "-147.05"},
                      RangeCase{"Acetylene", "乙炔", "-80.75", "35.17"},
                      RangeCase{"Helium", "氦", "-271.39", "-267.95"},
                      RangeCase{"AirWithoutDecimals", "空气", "-214", "-140.7"},
                      RangeCase{"DimethylamineStoredHigh", "二甲胺", "-136.15", "25"},
                      RangeCase{"Chloroethane", "氯乙烷", "-136.4", "187.2"},
                      RangeCase{"Empty", "", "", ""}, RangeCase{"Partial", "乙", "", ""},
                      RangeCase{"TrailingBlank", "氮 ", "", ""}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

TEST(LiquidRangeTest, VinylChlorideHasItsOwnRange) {
    const LiquidRange vinyl = LiquidRangeTexts("氯乙烯");
    EXPECT_NE(vinyl.low, "-136.4");
    // Vinyl chloride melts at -153.8 °C; its reference equation of state puts
    // the critical point at 424.96 K, not at the 432 K of older tables.
    EXPECT_NEAR(ParseNumberText(vinyl.low).value, -153.8, 1.0);
    EXPECT_NEAR(ParseNumberText(vinyl.high).value, 151.81, 0.01);
}

TEST(CatalogueTest, EveryRowStatesItsUncertainty) {
    for (const CatalogueEntry& entry : SubstanceCatalogue()) {
        SCOPED_TRACE(std::string(entry.record.Name));
        const std::string_view u = entry.uncertainty;
        const std::size_t percent = u.find(" %");
        ASSERT_NE(percent, std::string_view::npos) << u;
        EXPECT_GT(ParseNumberText(u.substr(0, percent)).value, 0.0) << u;
        // An estimate must say so.
        EXPECT_EQ(entry.source.starts_with("estimate"), u.ends_with(", estimate")) << u;
    }
}

// Published liquid densities of rows that were estimates or plainly wrong;
// each row must reproduce them within its stated uncertainty.
struct PublishedCase {
    const char* label;
    std::string_view name;
    std::string_view celsius;
    double published;  // g/mL
    double tolerance;  // relative
};

class PublishedDensityTest : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedDensityTest, RowReproducesTheMeasurement) {
    const PublishedCase& c = GetParam();
    const DensityResult result = EvaluateDensity(c.name, c.celsius);
    ASSERT_TRUE(result.ok()) << DescribeFailure(result.failure());
    EXPECT_NEAR(result.value() / c.published, 1.0, c.tolerance) << result.value();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Measurements, PublishedDensityTest,
    ::testing::Values(PublishedCase{"DisilaneMerck", "乙硅烷", "-25", 0.686, 0.01},
                      PublishedCase{"DisilaneGestis", "乙硅烷", "-25", 0.69, 0.01},
                      PublishedCase{"BoronTrichloride", "三氯化硼", "11", 1.35, 0.01},
                      PublishedCase{"BoronTrifluoride", "三氟化硼", "-100.4", 1.57, 0.01},
                      PublishedCase{"DiboraneCold", "乙硼烷", "-112", 0.447, 0.03},
                      PublishedCase{"DiboraneNearCritical", "乙硼烷", "15", 0.21, 0.03},
                      PublishedCase{"Germane", "锗烷", "-88.5", 1.38, 0.01},
                      PublishedCase{"NitrosylChloride", "亚硝酰氯", "-12", 1.273, 0.01},
                      PublishedCase{"OxygenDifluorideCold", "二氟化氧", "-183", 1.719, 0.01},
                      PublishedCase{"OxygenDifluorideBoiling", "二氟化氧", "-145", 1.521, 0.01},
                      PublishedCase{"Dichlorosilane", "二氯甲硅烷", "8.4", 1.261, 0.01},
                      PublishedCase{"SulfurylFluoride", "硫酰氟", "0", 1.632, 0.01},
                      PublishedCase{"SulfurTetrafluoride", "四氟化硫", "-73", 1.919, 0.01},
                      PublishedCase{"HydrogenSelenide", "硒化氢", "-42", 2.12, 0.01},
                      PublishedCase{"TungstenHexafluoride", "六氟化钨", "15", 3.44, 0.01}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

TEST(CatalogueTest, DisilaneKeepsItsGivenTexts) {
    const SubstanceRecord* disilane = FindSubstance("乙硅烷");
    ASSERT_NE(disilane, nullptr);
    EXPECT_EQ(disilane->RangeLow, "-129.3");
    EXPECT_EQ(disilane->RangeHigh, "158.85");
    EXPECT_EQ(disilane->CritTemp, "432");
}

CatalogueEntry Entry(const SubstanceRecord& record) {
    CatalogueEntry entry;
    entry.record = record;
    return entry;
}

// The check that guards the arithmetic: the shipped rows pass it, and each
// kind of bad cell in a small fixture is named, once.
TEST(CatalogueProblemsTest, PassesTheCatalogueAndNamesEveryBadCell) {
    EXPECT_EQ(CatalogueProblems(SubstanceCatalogue()), std::vector<std::string>{});

    const CatalogueEntry bad[] = {
        Entry({"甲", "-10", "20", "0.3l", "0.2", "0.28", "300"}),
        Entry({"乙", "-10", "20", "0.3", "1.2", "0.28", "300"}),
        Entry({"丙", "-10", "20", "0.3", "0.2", "", "300"}),
        Entry({"丁", "30", "20", "0.3", "0.2", "1", "0"}),
    };
    EXPECT_EQ(CatalogueProblems(bad), (std::vector<std::string>{
                                          "甲: CoefA \"0.3l\" is not a number",
                                          "乙: CoefB \"1.2\" is not between 0 and 1",
                                          "丙: CoefN \"\" is not a number",
                                          "丁: CoefN \"1\" is not between 0 and 1",
                                          "丁: CritTemp \"0\" is not above 0 K",
                                          "丁: RangeLow \"30\" is not below RangeHigh",
                                      }));
}

}  // namespace
}  // namespace gasdensity
