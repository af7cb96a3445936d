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

}  // namespace
}  // namespace quenvix
