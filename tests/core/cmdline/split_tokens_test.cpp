#include "cmdline/split_tokens.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quenvix {
namespace {

using Tokens = std::vector<std::u16string>;

constexpr char16_t kHighSurrogate = 0xD83D;
constexpr char16_t kLowSurrogate = 0xDE00;
const std::u16string kFace = u"\U0001F600";  // one character outside the BMP: two units

std::u16string Unit(char16_t c) { return std::u16string(1, c); }

// The sets with which the launch request parser splits the command line.
Tokens SplitCommandLine(const std::u16string& text) {
    Tokens tokens;
    const auto count = SplitTokens(text, tokens, Tokens{u" ", u"\t"}, std::u16string(u"\""));
    EXPECT_EQ(static_cast<std::size_t>(count), tokens.size());
    return tokens;
}

struct CommandLineCase {
    const char* name;
    std::u16string text;
    Tokens tokens;
    friend void PrintTo(const CommandLineCase& row, std::ostream* os) { *os << row.name; }
};

class SplitTokensCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(SplitTokensCommandLine, YieldsTokensInOrderWithQuotesKept) {
    EXPECT_EQ(SplitCommandLine(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTokensCommandLine,
    testing::Values(
        CommandLineCase{"QuotedValue", u"/user \"Test User\" tool.exe", {u"/user", u"\"Test User\"", u"tool.exe"}},
        CommandLineCase{
            "QuotedPathFirst", u"\"C:\\Program Files\\a b\\x.exe\" /x", {u"\"C:\\Program Files\\a b\\x.exe\"", u"/x"}},
        CommandLineCase{"MixedDelimiterRun", u"a  \tb", {u"a", u"b"}}, CommandLineCase{"Empty", u"", {}},
        CommandLineCase{"OnlySpacesAndTabs", u" \t  \t\t ", {}},
        CommandLineCase{"QuoteNeverClosed", u"/user \"Test User tool.exe", {u"/user", u"\"Test User tool.exe"}},
        CommandLineCase{"QuoteInsideTokenStartsNext", u"a\"b c\"d", {u"a", u"\"b c\"d"}},
        CommandLineCase{"TokenGoesOnAfterClosingQuote", u"\"a b\"c d", {u"\"a b\"c", u"d"}},
        CommandLineCase{"QuoteAfterClosedStretch", u"\"abc\"def\"ghi\"", {u"\"abc\"def", u"\"ghi\""}},
        CommandLineCase{"QuoteAfterSwitchPrefix", u"/x:\"a b\" c", {u"/x:", u"\"a b\"", u"c"}},
        CommandLineCase{"TrailingLoneQuote", u"abc\"", {u"abc", u"\""}},
        CommandLineCase{"EmptyQuotes", u"\"\" x", {u"\"\"", u"x"}},
        CommandLineCase{"TrailingSpaceTrimmedBeforeScan", u"x \"y ", {u"x", u"\"y"}},
        CommandLineCase{"TrailingTabStaysInOpenQuote", u"x \"y\t", {u"x", u"\"y\t"}},
        CommandLineCase{"ApostropheIsNoQuote", u"a'b c'd", {u"a'b", u"c'd"}},
        // Only U+0020 is trimmed: the tab and the ideographic space at the ends stay.
        CommandLineCase{"IdeographicSpaceIsNoDelimiter", u" \u3000 x\u3000 ", {u"\u3000", u"x\u3000"}},
        CommandLineCase{
            "SurrogatePairsKept", kFace + u" \"a " + kFace + u"\"" + kFace, {kFace, u"\"a " + kFace + u"\"" + kFace}},
        CommandLineCase{"LoneSurrogatesKept",
                        Unit(kLowSurrogate) + std::u16string(u" a") + kHighSurrogate + u"\t" + Unit(kHighSurrogate),
                        {Unit(kLowSurrogate), std::u16string(u"a") + kHighSurrogate, Unit(kHighSurrogate)}}),
    [](const testing::TestParamInfo<CommandLineCase>& row) { return std::string(row.param.name); });

struct OtherSetsCase {
    const char* name;
    CharSetArgument delimiters;
    CharSetArgument quotes;
    std::u16string text;
    Tokens tokens;
    friend void PrintTo(const OtherSetsCase& row, std::ostream* os) { *os << row.name; }
};

class SplitTokensOtherSets : public testing::TestWithParam<OtherSetsCase> {};

TEST_P(SplitTokensOtherSets, UsesTheSettledSets) {
    const auto& param = GetParam();
    Tokens tokens;
    const auto count = SplitTokens(param.text, tokens, param.delimiters, param.quotes);
    EXPECT_EQ(tokens, param.tokens);
    EXPECT_EQ(static_cast<std::size_t>(count), tokens.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTokensOtherSets,
    testing::Values(
        OtherSetsCase{"LongSingleTextDelimitsNothing", std::u16string(u"ab"), {}, u"xaby", {u"xaby"}},
        OtherSetsCase{
            "LongSingleTextStillLetsQuotesSplit", std::u16string(u"ab"), {}, u"x\"a b\" y", {u"x", u"\"a b\" y"}},
        OtherSetsCase{"EmptyDelimiterArrayMeansSpace", Tokens{}, {}, u"a\tb c", {u"a\tb", u"c"}},
        OtherSetsCase{"DefaultsAreSpaceAndDoubleQuote", {}, {}, u"a\tb \"c d\"", {u"a\tb", u"\"c d\""}},
        OtherSetsCase{"OnlyOpeningQuoteCloses",
                      {},
                      Tokens{u"'", u"\""},
                      u"'a b' \"c d\" 'e\"f g'",
                      {u"'a b'", u"\"c d\"", u"'e\"f g'"}},
        OtherSetsCase{"EmptyTextQuotesNothing", {}, std::u16string(), u"\"a b\"", {u"\"a", u"b\""}},
        OtherSetsCase{"EmptyQuoteArrayMeansDoubleQuote", {}, Tokens{}, u"'a b' \"c d\"", {u"'a", u"b'", u"\"c d\""}},
        OtherSetsCase{
            "CharacterInBothSetsOnlyDelimits", Tokens{u" ", u"'"}, Tokens{u"'"}, u"a'b c' d", {u"a", u"b", u"c", u"d"}},
        OtherSetsCase{"EmptyAndLongElementsMatchNothing",
                      Tokens{u"", u" x", u";"},
                      Tokens{u"", u"\"\""},
                      u"a x;b \"c;d\"",
                      {u"a x", u"b \"c", u"d\""}},
        // A character is one code unit, so a lone surrogate as delimiter cuts a pair.
        OtherSetsCase{"SurrogateDelimiterCutsPair",
                      std::u16string(1, kHighSurrogate),
                      {},
                      u"a" + kFace + u"b",
                      {u"a", Unit(kLowSurrogate) + u"b"}}),
    [](const testing::TestParamInfo<OtherSetsCase>& row) { return std::string(row.param.name); });

TEST(SplitTokens, DiscardsWhatTheArrayHeldBefore) {
    Tokens tokens{u"old", u"older", u"oldest"};
    EXPECT_EQ(SplitTokens(u"new", tokens), 1);
    EXPECT_EQ(tokens, Tokens{u"new"});

    tokens = {u"old", u"older"};
    EXPECT_EQ(SplitTokens(u"   ", tokens), 0);
    EXPECT_TRUE(tokens.empty());
}

TEST(SplitTokens, TrimsOnlySpacesAtBothEnds) {
    Tokens tokens;
    EXPECT_EQ(SplitTokens(u"  \t a \t  ", tokens), 3);
    EXPECT_EQ(tokens, (Tokens{u"\t", u"a", u"\t"}));
}

TEST(SplitTokens, SplitsAMaximalCommandLine) {
    constexpr std::size_t kMaxLength = 32767;
    std::u16string manyTokens;
    for (std::size_t i = 0; i < (kMaxLength + 1) / 2; ++i) manyTokens += i == 0 ? u"x" : u" x";
    ASSERT_EQ(manyTokens.size(), kMaxLength);
    const Tokens split = SplitCommandLine(manyTokens);
    EXPECT_EQ(split, Tokens((kMaxLength + 1) / 2, u"x"));

    // One quote that is never closed makes the whole line a single token.
    const std::u16string oneToken = u"\"" + std::u16string(kMaxLength - 2, u' ') + u"x";
    EXPECT_EQ(SplitCommandLine(oneToken), Tokens{oneToken});
}

}  // namespace
}  // namespace quenvix
