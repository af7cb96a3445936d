// The console's help and the synopsis after an error fit a default console of 80 columns,
// in which a Japanese character takes two. A line of exactly 80 is wrapped before its
// line break by a console that writes with the legacy wrap, leaving an empty line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cmdline/quenvix_switches.h"
#include "quenvix/quenvix_error_texts.h"
#include "quenvix/quenvix_help.h"

namespace quenvix {
namespace {

// East Asian wide characters: the CJK blocks, kana and the full-width forms.
std::size_t Columns(std::u16string_view line) {
    std::size_t columns = 0;
    for (const char16_t c : line) columns += c >= 0x2E80 ? 2 : 1;
    return columns;
}

TEST(QuenvixHelp, EveryConsoleLineIsNarrowerThanEightyColumns) {
    for (const std::u16string& text : {QuenvixHelpText(HelpLayout::Columns), UsageErrorText(u"問題")}) {
        ASSERT_TRUE(text.ends_with(u"\r\n"));
        for (std::size_t line = 0; line < text.size();) {
            const std::size_t end = text.find(u"\r\n", line);
            const std::u16string_view shown = std::u16string_view(text).substr(line, end - line);
            EXPECT_LT(Columns(shown), 80u) << testing::PrintToString(std::u16string(shown));
            line = end + 2;
        }
    }
}

// A switch added to the table but not to the help would be a switch nobody can find. The
// report pipe is the dialog's own, and the help's own names are shown by "/?".
TEST(QuenvixHelp, NamesEverySwitchOfTheTable) {
    const std::u16string help = QuenvixHelpText(HelpLayout::OnePerLine);
    // The name as a word of its own: "/password" inside "/passwordstdin" is not it.
    const auto names = [&help](std::u16string_view name) {
        for (std::size_t at = help.find(name); at != std::u16string::npos; at = help.find(name, at + 1)) {
            const std::size_t after = at + name.size();
            if (after == help.size() || !(help[after] >= u'a' && help[after] <= u'z')) return true;
        }
        return false;
    };
    for (const QuenvixSwitchRow& row : kQuenvixSwitches) {
        if (row.id == QuenvixSwitch::Report || row.id == QuenvixSwitch::Help) continue;
        EXPECT_TRUE(names(row.name)) << testing::PrintToString(std::u16string(row.name));
    }
}

// The lines a console needs are its own: a message box gets each option, with a meaning
// that the console continues on a second line, on one line.
TEST(QuenvixHelp, ContinuedLinesAreJoinedInAMessageBox) {
    const std::u16string console = QuenvixHelpText(HelpLayout::Columns);
    const std::u16string box = QuenvixHelpText(HelpLayout::OnePerLine);
    const struct {
        std::u16string_view console;
        std::u16string_view box;
    } cases[] = {
        {u"  Quenvix /user ユーザー名 [/password パスワード | /passwordstdin]\r\n"
         u"          [/domain ドメイン] [オプション] プログラム [引数...]\r\n",
         u"\r\nQuenvix /user ユーザー名 [/password パスワード | /passwordstdin] [/domain ドメイン] [オプション]"
         u" プログラム [引数...]\r\n"},
        {u"  /user ユーザー名      ログオンするユーザー (「ドメイン\\ユーザー名」\r\n"
         u"                        「ユーザー名@ドメイン」の形式も可)\r\n",
         u"\r\n/user ユーザー名: ログオンするユーザー (「ドメイン\\ユーザー名」「ユーザー名@ドメイン」の形式も可)\r\n"},
        {u"  /elevate              そのユーザーとして管理者特権で起動する\r\n"
         u"                        (UAC の確認が表示されます)\r\n",
         u"\r\n/elevate: そのユーザーとして管理者特権で起動する (UAC の確認が表示されます)\r\n"},
        {u"  /env                  現在の環境変数をそのまま渡す (既定ではユーザーの環境)\r\n",
         u"\r\n/env: 現在の環境変数をそのまま渡す (既定ではユーザーの環境)\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(console.find(c.console), std::u16string::npos) << testing::PrintToString(std::u16string(c.console));
        EXPECT_NE(box.find(c.box), std::u16string::npos) << testing::PrintToString(std::u16string(c.box));
    }
}

}  // namespace
}  // namespace quenvix
