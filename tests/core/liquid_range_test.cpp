// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/liquid_range.h"

#include <gtest/gtest.h>

#include <string>

#include "core/density.h"

namespace gasdensity {
namespace {

struct PlaceCase {
    const char* label;
    std::string_view name;
    std::string_view temperature;
    RangePlace place;
    std::string_view density;  // still computed outside the range
};

class RangePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RangePlaceTest, ValueCarriesWhereItLies) {
    const PlaceCase& c = GetParam();
    const DensityResult result = EvaluateDensity(c.name, c.temperature);
    ASSERT_TRUE(result.ok()) << DescribeFailure(result.failure());
    EXPECT_EQ(result.range(), c.place);
    EXPECT_EQ(FormatDensity(result.value()), c.density);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RangePlaceTest,
    ::testing::Values(
        PlaceCase{"CarbonDioxideSolid", "二氧化碳", "-196.4", RangePlace::Below, "1.591"},
        PlaceCase{"TungstenHexafluorideSolid", "六氟化钨", "-20", RangePlace::Below, "3.647"},
        PlaceCase{"NitrogenSolid", "氮", "-250", RangePlace::Below, "1.019"},
        PlaceCase{"NitrogenAbsoluteZero", "氮", "-273.15", RangePlace::Below, "1.096"},
        PlaceCase{"NitrogenJustBelowLowEnd", "氮", "-210.001", RangePlace::Below, "0.870"},
        PlaceCase{"NitrogenLowEnd", "氮", "-210", RangePlace::Inside, "0.870"},
        PlaceCase{"NitrogenInside", "氮", "-196.4", RangePlace::Inside, "0.811"},
        PlaceCase{"NitrogenHighEnd", "氮", "-147.05", RangePlace::Inside, "0.312"},
        // RangeHigh 25 °C, critical temperature 164.5 °C.
        PlaceCase{"DimethylamineHighEnd", "二甲胺", "25", RangePlace::Inside, "0.650"},
        PlaceCase{"DimethylamineAboveHighEnd", "二甲胺", "25.5", RangePlace::Above, "0.650"},
        PlaceCase{"DimethylamineNearCritical", "二甲胺", "160", RangePlace::Above, "0.368"}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

// A range end that reads as no number flags nothing on its side.
TEST(RangePlaceTest, EndThatIsNoNumberGivesNoFlag) {
    const SubstanceRecord row{"x", "about -50", "", "1", "0.3", "0.3", "300"};
    EXPECT_EQ(PlaceInLiquidRange(row, -273.15), RangePlace::Inside);
    EXPECT_EQ(PlaceInLiquidRange(row, 1e300), RangePlace::Inside);
    const SubstanceRecord lowOnly{"x", "-50", "n/a", "1", "0.3", "0.3", "300"};
    EXPECT_EQ(PlaceInLiquidRange(lowOnly, -50.5), RangePlace::Below);
    EXPECT_EQ(PlaceInLiquidRange(lowOnly, 100), RangePlace::Inside);
}

}  // namespace
}  // namespace gasdensity
