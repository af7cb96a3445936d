#include "quenvixw/win32/form_font.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenvix {
namespace {

LOGFONTW Describe(const UniqueFont& font) {
    LOGFONTW description{};
    EXPECT_EQ(GetObjectW(font.Get(), sizeof(description), &description), static_cast<int>(sizeof(description)));
    return description;
}

TEST(FormFont, IsNinePointMsUiGothicInShiftJis) {
    for (const auto& [dpi, height] : {std::pair{96u, -12L}, std::pair{144u, -18L}, std::pair{192u, -24L}}) {
        const LOGFONTW font = Describe(CreateFormFont(dpi));
        EXPECT_EQ(font.lfHeight, height) << dpi;
        EXPECT_EQ(font.lfWeight, 400);
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
        EXPECT_EQ(std::wstring_view(font.lfFaceName), L"MS UI Gothic");
    }
}

TEST(FormFont, DescribesAlikeOnlyTheSameRequest) {
    const UniqueFont at96 = CreateFormFont(96);
    EXPECT_TRUE(DescribeAlike(at96.Get(), CreateFormFont(96).Get()));
    EXPECT_FALSE(DescribeAlike(at96.Get(), CreateFormFont(144).Get()));
    LOGFONTW other{};
    GetObjectW(at96.Get(), sizeof(other), &other);
    other.lfCharSet = DEFAULT_CHARSET;
    const UniqueFont defaultCharset(CreateFontIndirectW(&other));
    EXPECT_FALSE(DescribeAlike(at96.Get(), defaultCharset.Get()));
}

}  // namespace
}  // namespace quenvix
