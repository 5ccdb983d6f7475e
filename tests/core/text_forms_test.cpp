// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace gasdensity {
namespace {

struct Utf16Case {
    const char* label;
    std::u16string utf16;
    std::string utf8;
};

class Utf16ToUtf8Test : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8Test, GivesTheSameCharacters) { EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ToUtf8Test,
    ::testing::Values(
        Utf16Case{"Ascii", u"-196.4", "-196.4"},
        Utf16Case{"Chinese", u"1，3-丁二烯", "1，3-丁二烯"},
        Utf16Case{"SurrogatePair", u"\U0001F9EA氮", "\U0001F9EA氮"},
        Utf16Case{"LoneHighSurrogate", std::u16string{u'a', char16_t(0xD83E), u'b'}, "a\uFFFDb"},
        Utf16Case{"LoneLowSurrogate", std::u16string{char16_t(0xDDEA), u'b'}, "\uFFFDb"},
        Utf16Case{"HighSurrogateAtEnd", std::u16string{u'b', char16_t(0xD83E)}, "b\uFFFD"},
        Utf16Case{"Empty", u"", ""}),
    [](const auto& row) { return std::string(row.param.label); });
// clang-format on

}  // namespace
}  // namespace gasdensity
