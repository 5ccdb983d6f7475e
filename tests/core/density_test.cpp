// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/density.h"

#include "core/catalogue.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace gasdensity {
namespace {

struct DensityCase {
    const char* label;
    std::string_view name;
    std::string_view temperature;
    std::string_view caption;         // expected on success
    std::optional<FailureKind> kind;  // expected on failure
    FailureCause cause = FailureCause::TemperatureNotANumber;
};

DensityCase Ok(const char* label, std::string_view name, std::string_view t, std::string_view caption) {
    return {label, name, t, caption, std::nullopt};
}
DensityCase Fails(const char* label, std::string_view name, std::string_view t, FailureKind kind,
                  FailureCause cause) {
    return {label, name, t, "", kind, cause};
}

class EvaluateDensityTest : public ::testing::TestWithParam<DensityCase> {};

TEST_P(EvaluateDensityTest, GivesCaptionOrFailure) {
    const DensityCase& c = GetParam();
    const DensityResult result = EvaluateDensity(c.name, c.temperature);
    if (!c.kind) {
        ASSERT_TRUE(result.ok()) << DescribeFailure(result.failure());
        EXPECT_EQ(FormatDensity(result.value()), c.caption);
    } else {
        ASSERT_FALSE(result.ok()) << FormatDensity(result.value());
        EXPECT_EQ(result.failure().kind, *c.kind);
        EXPECT_EQ(result.failure().cause, c.cause);
    }
}

using K = FailureKind;
using C = FailureCause;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateDensityTest,
    ::testing::Values(
        Ok("NitrogenInitialText", "氮", "-196.4", "0.811"),
        Ok("NitrogenLowEnd", "氮", "-210", "0.870"),
        Ok("NitrogenHighEnd", "氮", "-147.05", "0.312"),
        Ok("AcetyleneLowEnd", "乙炔", "-80.75", "0.618"),
        Ok("AcetyleneAtCriticalPoint", "乙炔", "35.17", "0.230"),
        Ok("HydrogenHighEnd", "氢", "-239.97", "0.031"),
        Ok("HydrogenNormalBoiling", "氢", "-253", "0.071"),
        Ok("XenonExample", "氙", "-108", "2.953"),
        Ok("ArsineTrailingBlankConstant", "砷化氢", "-50", "1.581"),
        Ok("AbsoluteZeroGivesAOverB", "氮", "-273.15", "1.096"),
        Ok("BlanksAroundTemperature", "氮", "  -196.4  ", "0.811"),
        Fails("EmptyTemperature", "氮", "", K::TypeMismatch, C::TemperatureEmpty),
        Fails("BlankTemperature", "氮", "   ", K::TypeMismatch, C::TemperatureEmpty),
        Ok("FullWidthTemperature", "氮", "－１９６．４", "0.811"),
        Fails("ChineseFullStopTemperature", "氮", "-196。4", K::TypeMismatch, C::TemperatureNotHalfWidth),
        Fails("LettersBeatUnknownName", "nope", "abc", K::TypeMismatch, C::TemperatureNotANumber),
        Fails("CommaDecimal", "氮", "-196,4", K::TypeMismatch, C::TemperatureNotANumber),
        Fails("HugeTemperature", "氮", "1e400", K::Overflow, C::TemperatureOutOfRange),
        Fails("EmptyName", "", "-196.4", K::DivisionByZero, C::UnknownSubstance),
        Fails("NameWithBlank", "氮 ", "-196.4", K::DivisionByZero, C::UnknownSubstance),
        Fails("UnknownNameAtAbsoluteZero", "", "-273.15", K::Overflow, C::UnknownSubstance),
        Fails("HeliumAtInitialText", "氦", "-196.4", K::InvalidArgument, C::AboveCriticalTemperature),
        Fails("NitrogenAtZero", "氮", "0", K::InvalidArgument, C::AboveCriticalTemperature),
        Fails("AcetyleneJustAboveCritical", "乙炔", "35.1700001", K::InvalidArgument, C::AboveCriticalTemperature),
        Fails("LargeFiniteTemperature", "氮", "1e308", K::InvalidArgument, C::AboveCriticalTemperature),
        Fails("BelowAbsoluteZero", "氮", "-300", K::InvalidArgument, C::BelowAbsoluteZero),
        Fails("JustBelowAbsoluteZero", "氮", "-273.16", K::InvalidArgument, C::BelowAbsoluteZero),
        Fails("BelowAbsoluteZeroUnknownName", "", "-1e300", K::InvalidArgument, C::BelowAbsoluteZero)),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

TEST(EvaluateDensityTest, AboveCriticalReportsTheLimit) {
    const DensityResult result = EvaluateDensity("乙炔", "100");
    ASSERT_FALSE(result.ok());
    EXPECT_DOUBLE_EQ(result.failure().criticalTemperatureK, 308.32);
    EXPECT_NE(DescribeFailure(result.failure()).find("308.32 K (35.17 °C)"), std::string::npos)
        << DescribeFailure(result.failure());
}

TEST(EvaluateDensityTest, MatchesTheCorrelation) {
    // rho = A * B^(-(1 - T/Tc)^n) with nitrogen's constants at 76.75 K.
    const double expected = 0.31205 * std::pow(0.28479, -std::pow(1.0 - 76.75 / 126.1, 0.2925));
    const DensityResult result = EvaluateDensity("氮", "-196.4");
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(result.value(), expected, 1e-12);
    EXPECT_NEAR(result.value(), 0.81058, 5e-6);
}

// Every row gives, bit for bit, the correlation evaluated from its own texts
// as the conversion reads them: the right row's constants, read the same way.
TEST(EvaluateDensityTest, EveryRowUsesItsOwnConstantTexts) {
    for (const CatalogueEntry& entry : SubstanceCatalogue()) {
        const SubstanceRecord& r = entry.record;
        ASSERT_EQ(FindSubstance(r.Name), &r) << r.Name;  // names are distinct
        const double a = ParseNumberText(r.CoefA).value, b = ParseNumberText(r.CoefB).value;
        const double n = ParseNumberText(r.CoefN).value, tc = ParseNumberText(r.CritTemp).value;
        for (std::string_view t : {r.RangeLow, r.RangeHigh, std::string_view("-273.15")}) {
            const DensityResult result = EvaluateDensity(r.Name, t);
            const double kelvin = ParseNumberText(t).value + 273.15;
            const double base = 1.0 - kelvin / tc;
            if (base < 0.0) {
                EXPECT_FALSE(result.ok()) << r.Name << " at " << t;
                continue;
            }
            ASSERT_TRUE(result.ok()) << r.Name << " at " << t;
            EXPECT_EQ(result.value(), a * std::pow(b, -std::pow(base, n))) << r.Name << " at " << t;
        }
    }
}

struct FormatCase {
    const char* label;
    double value;
    std::string_view text;
};

class FormatDensityTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDensityTest, ThreeDecimalsNoGroupingNoExponent) {
    EXPECT_EQ(FormatDensity(GetParam().value), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDensityTest,
    ::testing::Values(FormatCase{"LeadingZero", 0.81058, "0.811"}, FormatCase{"PadsZeros", 2.5, "2.500"},
                      FormatCase{"RoundsUp", 0.0695, "0.070"}, FormatCase{"Zero", 0.0, "0.000"},
                      FormatCase{"BelowHalfThousandth", 0.0004, "0.000"},
                      FormatCase{"TinyNegative", -0.0004, "0.000"}, FormatCase{"Negative", -1.25, "-1.250"},
                      FormatCase{"Thousands", 12345.6789, "12345.679"},
                      FormatCase{"NoExponent", 1e20, "100000000000000000000.000"}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

// The report reads the same whatever the process locale: "126.1 K", never
// "126,1 K".
TEST(DescribeFailureTest, WritesNumbersWithAPointUnderAnyLocale) {
    const DensityResult result = EvaluateDensity("氮", "25");
    ASSERT_FALSE(result.ok());
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
            commaLocale = true;
            break;
        }
    }
    const std::string text = DescribeFailure(result.failure());
    std::setlocale(LC_NUMERIC, previous.c_str());

    EXPECT_NE(text.find("126.1 K (-147.05 °C)"), std::string::npos) << text;
    if (!commaLocale) GTEST_SKIP() << "no C locale with a decimal comma installed";
}

}  // namespace
}  // namespace gasdensity
