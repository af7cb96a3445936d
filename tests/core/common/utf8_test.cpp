#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenvix::test {
namespace {

TEST(DecodeUtf8Sequence, TakesWellFormedSequencesOnly) {
    const struct {
        std::string_view bytes;
        bool allowSurrogates;
        std::uint32_t codePoint;
        std::size_t length;  // 0: refused
    } cases[] = {
        {"a", false, 0x61, 1},
        {"\xC3\xA9x", false, 0xE9, 2},
        {"\xE5\xAF\x86", false, 0x5BC6, 3},
        {"\xF0\x9F\x94\x91", false, 0x1F511, 4},
        {"\xF4\x8F\xBF\xBF", false, 0x10FFFF, 4},
        {"\xF4\x90\x80\x80", false, 0, 0},  // past U+10FFFF
        {"\xC0\xAF", false, 0, 0},          // overlong "/"
        {"\xE0\x80\xAF", false, 0, 0},      // overlong in three bytes
        {"\xE0\x82\x80", false, 0, 0},      // overlong U+0080, above the two-byte minimum
        {"\xE5\xAF", false, 0, 0},          // cut short
        {"\x80", false, 0, 0},              // a continuation byte alone
        {"\xE5\x41\x86", false, 0, 0},      // not followed by continuations
        {"\xF8\x88\x80\x80\x80", false, 0, 0},
        {"\xF9\x80\x80\x80", false, 0, 0},  // no lead byte, though its low bits make U+40000
        {"\xFF\x80\x80\x80", false, 0, 0},
        {"\xED\xA0\x80", false, 0, 0},       // a surrogate, refused
        {"\xED\xBF\xBF", false, 0, 0},       // the last surrogate
        {"\xEE\x80\x80", false, 0xE000, 3},  // the first character after them
        {"\xED\xA0\x80", true, 0xD800, 3},   // and taken where asked for
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const Utf8Sequence sequence = DecodeUtf8Sequence(c.bytes, c.allowSurrogates);
        EXPECT_EQ(sequence.length, c.length);
        if (c.length != 0) {
            EXPECT_EQ(sequence.codePoint, c.codePoint);
        }
    }
}

TEST(Utf8ToUtf16, ReplacesEachByteThatStartsNoSequence) {
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x94\x91\xC3\xA9"), u"a\U0001F511\u00E9");
    EXPECT_EQ(Utf8ToUtf16("\xE5\xAF!"), u"\uFFFD\uFFFD!");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace quenvix::test
