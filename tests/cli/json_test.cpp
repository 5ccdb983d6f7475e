// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json.h"

#include <gtest/gtest.h>

#include <string>

namespace gasdensity::cli {
namespace {

struct JsonStringCase {
    const char* label;
    std::string text;
    std::string json;
};

class JsonStringTest : public ::testing::TestWithParam<JsonStringCase> {};

TEST_P(JsonStringTest, EscapesToValidJson) { EXPECT_EQ(JsonString(GetParam().text), GetParam().json); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStringTest,
    ::testing::Values(
        JsonStringCase{"ChineseAndFullWidthComma", "1，2-二氯乙烷", "\"1，2-二氯乙烷\""},
        JsonStringCase{"FourByteSequence", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        JsonStringCase{"QuoteBackslashControls", "a\"b\\c\n\x01", "\"a\\\"b\\\\c\\n\\u0001\""},
        JsonStringCase{"LoneContinuationByte", "a\x80z", "\"a\\ufffdz\""},
        JsonStringCase{"TruncatedSequence", "\xE6\xB0", "\"\\ufffd\\ufffd\""},
        JsonStringCase{"OverlongSlash", "\xC0\xAF", "\"\\ufffd\\ufffd\""},
        JsonStringCase{"Surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        JsonStringCase{"PastLastCodePoint", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        JsonStringCase{"Gbk", "\xB5\xAA", "\"\\ufffd\\ufffd\""}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

}  // namespace
}  // namespace gasdensity::cli
