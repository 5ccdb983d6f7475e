// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/temperature_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"

namespace gasdensity {
namespace {

struct TemperatureCase {
    const char* label;
    std::string_view text;
    TemperatureTextError error;
    double celsius = 0.0;
};

class ReadTemperatureTextTest : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(ReadTemperatureTextTest, ReadsOrNamesTheProblem) {
    const TemperatureCase& c = GetParam();
    const TemperatureReading r = ReadTemperatureText(c.text);
    EXPECT_EQ(r.error, c.error);
    if (c.error == TemperatureTextError::None) {
        EXPECT_EQ(r.celsius, c.celsius);
    }
}

using E = TemperatureTextError;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTemperatureTextTest,
    ::testing::Values(
        TemperatureCase{"Ascii", "-196.4", E::None, -196.4},
        TemperatureCase{"AsciiExponent", "-1.964e2", E::None, -196.4},
        TemperatureCase{"FullWidth", "－１９６．４", E::None, -196.4},
        TemperatureCase{"FullWidthExponentAndSpaces", "\u3000－１．９６４ｅ２\u3000", E::None, -196.4},
        TemperatureCase{"MixedWidths", "-１96.４", E::None, -196.4},
        TemperatureCase{"Empty", "", E::Empty},
        TemperatureCase{"Blanks", " \t ", E::Empty},
        TemperatureCase{"IdeographicSpace", "\u3000", E::Empty},
        TemperatureCase{"ChineseFullStop", "-196。4", E::NotHalfWidth},
        TemperatureCase{"MinusSign", "−196.4", E::None, -196.4},
        TemperatureCase{"EmDashIsNoMinus", "—196.4", E::NotHalfWidth},
        TemperatureCase{"FullWidthWithChineseFullStop", "－１９６。４", E::NotHalfWidth},
        TemperatureCase{"FullWidthComma", "-196，4", E::NotANumber},
        TemperatureCase{"DegreeCelsiusSign", "-196.4℃", E::None, -196.4},
        TemperatureCase{"DegreeSignAndC", "-196.4 °C", E::None, -196.4},
        TemperatureCase{"FullWidthWithUnit", "－１９６．４℃", E::None, -196.4},
        TemperatureCase{"Kelvin", "76.75K", E::None, 76.75 - 273.15},
        TemperatureCase{"KelvinWithBlank", " 77 K ", E::None, 77 - 273.15},
        TemperatureCase{"KelvinSign", "77\u212A", E::None, 77 - 273.15},
        TemperatureCase{"UnitAlone", "K", E::NotANumber},
        TemperatureCase{"LowerCaseK", "77k", E::NotANumber},
        TemperatureCase{"BareC", "-196.4 C", E::NotANumber},
        TemperatureCase{"ChineseFullStopWithUnit", "-196。4℃", E::NotHalfWidth},
        TemperatureCase{"KelvinOverflow", "1e400 K", E::OutOfRange},
        TemperatureCase{"Letters", "abc", E::NotANumber},
        TemperatureCase{"FullWidthOverflow", "１ｅ４００", E::OutOfRange},
        TemperatureCase{"AsciiOverflow", "1e400", E::OutOfRange}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

// Every ASCII text reads as the plain conversion reads it, failures included.
TEST(ReadTemperatureTextTest, AsciiTextsReadAsTheConversionDoes) {
    for (std::string_view text :
         {"0", " -210 ", "1.5", "1,5", "1 000", "+3", ".5", "5.", "1e-400", "-", "."}) {
        const NumberTextResult plain = ParseNumberText(text);
        const TemperatureReading r = ReadTemperatureText(text);
        if (plain.error == NumberTextError::None) {
            EXPECT_EQ(r.error, TemperatureTextError::None) << text;
            EXPECT_EQ(r.celsius, plain.value) << text;
        } else {
            EXPECT_NE(r.error, TemperatureTextError::None) << text;
        }
    }
}

}  // namespace
}  // namespace gasdensity
