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

TEST(FillSystemTextInserts, NamesTheProgramForTheFirstInsertAndDropsTheOthers) {
    const struct {
        std::u16string_view text;
        std::u16string_view filled;
    } cases[] = {
        {u"%1 の EXE フォーマットが不正です。", u"app.exe の EXE フォーマットが不正です。"},
        {u"%1 は有効な Win32 アプリケーションではありません。",
         u"app.exe は有効な Win32 アプリケーションではありません。"},
        {u"%1 と %2 と %10", u"app.exe と  と "},
        {u"%1!s! を開けません。%3!d!", u"app.exe を開けません。"},
        {u"%12 は別の挿入", u" は別の挿入"},
        {u"100% 完了 %0 %% %", u"100% 完了 %0 %% %"},
        {u"指定されたファイルが見つかりません。", u"指定されたファイルが見つかりません。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillSystemTextInserts(c.text, u"app.exe"), c.filled);
    }
    // The name is inserted as it is, never read for inserts itself.
    EXPECT_EQ(FillSystemTextInserts(u"%1 x", u"%2"), u"%2 x");
}

}  // namespace
}  // namespace quenvix
