/*
 * Checks the tip text built from a lookup result, the program's token and the options, row by row
 * against the exact string.
 */
#include "quenvixw/ok_button_tip.h"

#include <gtest/gtest.h>

#include <string>

namespace quenvix {
namespace {

TEST(OkButtonTipText, NamesTheFileThatRunsAndTheOptionsHandedOn) {
    const struct {
        // The lookup result decides which name is shown: the full path when found, otherwise the
        // token as typed, with a note added when nothing was found.
        DirectStartProgram program;
        std::u16string_view token;
        // Has its leading space, as the parser leaves it; the tip must still show just one space
        // after the colon. Empty options leave out the second line altogether.
        std::u16string_view options;
        std::u16string_view tip;
    } cases[] = {
        {{ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
         u"notepad",
         u"",
         u"起動するプログラム: C:\\Windows\\system32\\notepad.exe"},
        {{ProgramLookup::Found, u"C:\\Windows\\system32\\notepad.exe"},
         u"notepad",
         u" /noprofile /dir C:\\Work",
         u"起動するプログラム: C:\\Windows\\system32\\notepad.exe\r\nQuenvix に渡すオプション: /noprofile /dir "
         u"C:\\Work"},
        // A program with a folder is named as the command line gave it, quotes and all.
        {{ProgramLookup::NamesFolder, u"C:\\x y\\app.exe"},
         u"\"C:\\x y\\app.exe\"",
         u" a",
         u"起動するプログラム: \"C:\\x y\\app.exe\"\r\nQuenvix に渡すオプション: a"},
        {{ProgramLookup::NotFound, u"tool.exe"}, u"tool", u"", u"起動するプログラム: tool (見つかりません)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OkButtonTipText(c.program, c.token, c.options), c.tip);
    }
}

}  // namespace
}  // namespace quenvix
