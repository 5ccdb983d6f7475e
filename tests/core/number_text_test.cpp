// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace gasdensity {
namespace {

struct ParseCase {
    const char* label;
    std::string_view text;
    NumberTextError error;
    double value;
};

class ParseNumberTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTextTest, ReadsDecimalTexts) {
    const ParseCase& c = GetParam();
    const NumberTextResult result = ParseNumberText(c.text);
    EXPECT_EQ(result.error, c.error);
    if (c.error == NumberTextError::None) {
        EXPECT_DOUBLE_EQ(result.value, c.value);
    }
}

using E = NumberTextError;
const std::string kFourHundredNines(400, '9');
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTextTest,
    ::testing::Values(ParseCase{"Negative", "-196.4", E::None, -196.4},
                      ParseCase{"Whole", "25", E::None, 25.0},
                      ParseCase{"BlanksAround", "  -50 ", E::None, -50.0},
                      ParseCase{"TabsAround", "\t1.5\t", E::None, 1.5},
                      ParseCase{"TrailingBlankConstant", "0.79658 ", E::None, 0.79658},
                      ParseCase{"LeadingPoint", ".5", E::None, 0.5},
                      ParseCase{"TrailingPoint", "5.", E::None, 5.0},
                      ParseCase{"PlusSign", "+3", E::None, 3.0},
                      ParseCase{"Exponent", "1.5e2", E::None, 150.0},
                      ParseCase{"Underflow", "1e-400", E::None, 0.0},
                      ParseCase{"Empty", "", E::NotANumber, 0},
                      ParseCase{"BlanksOnly", "   ", E::NotANumber, 0},
                      ParseCase{"Letters", "abc", E::NotANumber, 0},
                      ParseCase{"Unit", "-196.4℃", E::NotANumber, 0},
                      ParseCase{"TwoPoints", "1.2.3", E::NotANumber, 0},
                      ParseCase{"CommaDecimal", "1,5", E::NotANumber, 0},
                      ParseCase{"DigitGrouping", "1,000.5", E::NotANumber, 0},
                      ParseCase{"InnerBlank", "1 5", E::NotANumber, 0},
                      ParseCase{"SignOnly", "-", E::NotANumber, 0},
                      ParseCase{"PointOnly", ".", E::NotANumber, 0},
                      ParseCase{"DoubleSign", "--5", E::NotANumber, 0},
                      ParseCase{"Infinity", "inf", E::NotANumber, 0},
                      ParseCase{"NotANumberWord", "nan", E::NotANumber, 0},
                      ParseCase{"BareExponent", "1e", E::NotANumber, 0},
                      ParseCase{"Hex", "0x10", E::NotANumber, 0},
                      ParseCase{"HugeExponent", "1e999", E::OutOfRange, 0},
                      ParseCase{"HugeNegative", "-1e309", E::OutOfRange, 0},
                      ParseCase{"FourHundredDigits", kFourHundredNines, E::OutOfRange, 0}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

// The process locale must not change how numbers read: "." stays the point
// even where the user's locale writes "1,5".
TEST(ParseNumberTextLocaleTest, IgnoresCommaDecimalLocale) {
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            commaLocale = std::localeconv()->decimal_point[0] == ',';
            if (commaLocale) break;
        }
    }

    const NumberTextResult point = ParseNumberText("-196.4");
    const NumberTextResult comma = ParseNumberText("1,5");

    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);

    EXPECT_EQ(point.error, NumberTextError::None);
    EXPECT_DOUBLE_EQ(point.value, -196.4);
    EXPECT_EQ(comma.error, NumberTextError::NotANumber);
    if (!commaLocale)
        GTEST_SKIP() << "no C locale with a decimal comma installed; only the C++ locale was changed";
}

}  // namespace
}  // namespace gasdensity
