// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/echo_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace gasdensity {
namespace {

struct EchoCase {
    const char* label;
    std::string text;
    std::size_t limit;
    std::string echo;
};

class EchoTextTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoTextTest, ShowsTextBoundedAndEscaped) {
    const EchoCase& c = GetParam();
    EXPECT_EQ(EchoText(c.text, c.limit), c.echo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EchoTextTest,
    ::testing::Values(
        EchoCase{"PlainNameUnchanged", "二氧化碳", 40, "二氧化碳"},
        EchoCase{"BlanksAndTabsStay", " 氮\t", 40, " 氮\t"},
        EchoCase{"NewlineCannotForgeALine", "x\ngasdensity: ok", 40, "x\\x0Agasdensity: ok"},
        EchoCase{"TerminalEscapes", "\x1b]0;x\a\x1b[31mRED", 40, "\\x1B]0;x\\x07\\x1B[31mRED"},
        EchoCase{"C1ControlAndDelete", "a\u0085b\x7f", 40, "a\\x85b\\x7F"},
        EchoCase{"BidiOverride", "\u202Eabc", 40, "\\u{202E}abc"},
        EchoCase{"GbkBytes", "\xB5\xAA", 40, "\\xB5\\xAA"},
        EchoCase{"CutSequence", "\xE6\xB0", 40, "\\xE6\\xB0"},
        EchoCase{"RealReplacementCharacterStays", "\uFFFD", 40, "\uFFFD"},
        EchoCase{"CutAfterLimitCharacters", "氮氮氮氮氮", 3, "氮氮氮…"},
        EchoCase{"ExactlyLimitNotCut", "氮氮氮", 3, "氮氮氮"},
        EchoCase{"InvalidBytesCountTowardLimit", std::string(10, '\x80'), 2, "\\x80\\x80…"}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

TEST(EchoText, HugeTextGivesShortEchoAtOnce) {
    const std::string huge(50'000'000, '\x80');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(EchoText(huge).size(), kEchoLength * 4 + std::string("…").size());
    EXPECT_EQ(BoundedText(huge), std::string(kEchoLength, '\x80') + "…");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace gasdensity
