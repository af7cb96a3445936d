#include "common/text.h"

#include <gtest/gtest.h>

namespace quenvix {
namespace {

TEST(TrimSpaces, RemovesOnlyU0020AtBothEnds) {
    EXPECT_EQ(TrimSpaces(u"  bob  "), u"bob");
    EXPECT_EQ(TrimSpaces(u"\tbob\t"), u"\tbob\t");
    EXPECT_EQ(TrimSpaces(u"\u3000bob\u3000"), u"\u3000bob\u3000");
    EXPECT_EQ(TrimSpaces(u" a b "), u"a b");
    EXPECT_EQ(TrimSpaces(u"    "), u"");
    EXPECT_EQ(TrimSpaces(u""), u"");
}

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutRescanningInsertedText) {
    EXPECT_EQ(ReplaceAll(u"%s x %s", u"%s", u"LAB\\bob"), u"LAB\\bob x LAB\\bob");
    EXPECT_EQ(ReplaceAll(u"%s", u"%s", u"%s%s"), u"%s%s");
    EXPECT_EQ(ReplaceAll(u"%%ss", u"%s", u"-"), u"%-s");
    EXPECT_EQ(ReplaceAll(u"%S", u"%s", u"-"), u"%S");
    EXPECT_EQ(ReplaceAll(u"a\r\nb", u"%s", u"-"), u"a\r\nb");
}

TEST(NumberText, DigitsPlainOrGroupedByThree) {
    const struct {
        std::uint64_t value;
        std::u16string_view plain;
        std::u16string_view grouped;
    } cases[] = {
        {0, u"0", u"0"},
        {999, u"999", u"999"},
        {1000, u"1000", u"1,000"},
        {1024, u"1024", u"1,024"},
        {32767, u"32767", u"32,767"},
        {1234567, u"1234567", u"1,234,567"},
        {4294967295U, u"4294967295", u"4,294,967,295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.plain);
        EXPECT_EQ(GroupedNumberText(c.value), c.grouped);
    }
}

}  // namespace
}  // namespace quenvix
