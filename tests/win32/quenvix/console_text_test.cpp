#include "quenvix/win32/console_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../test_support.h"
#include "console_code_page.h"

namespace quenvix {
namespace {

// In the Japanese prefix the console's code page is 932: a file gets Shift_JIS without a
// byte order mark, and a character 932 cannot hold comes out as the default character.
TEST(WriteText, FileGetsTheConsoleCodePageAndUnmappableCharactersAsTheDefault) {
    const UINT console = GetConsoleOutputCP();
    ASSERT_EQ(console != 0 ? console : GetOEMCP(), 932u) << "not the Japanese prefix";
    test::TempFolder folder(L"quenvix console text");
    const auto path = folder / L"out.txt";
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(WriteText(file, u"パスワード \U0001F511 \u00E9\r\n"));
    CloseHandle(file);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const std::string shiftJis = "\x83\x70\x83\x58\x83\x8F\x81\x5B\x83\x68 ";
    ASSERT_EQ(text.rfind(shiftJis, 0), 0u) << text;
    const std::string rest = text.substr(shiftJis.size());
    // The key and e with acute have no place in 932: default characters, never a look-alike.
    EXPECT_EQ(rest.find_first_not_of("? "), rest.size() - 2) << rest;
    EXPECT_EQ(rest.substr(rest.size() - 2), "\r\n");
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// With a console of another code page, a redirected output is written in that one: what
// `type` and `for /f` in that console read it with.
TEST(WriteText, FileGetsTheCodePageOfTheConsoleThereIs) {
    const test::ConsoleCodePage console(437);
    ASSERT_TRUE(console.IsSet());
    test::TempFolder folder(L"quenvix console 437");
    const auto path = folder / L"out.txt";
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(WriteText(file, u"\u00E9t\u00E9\r\n"));
    CloseHandle(file);
    EXPECT_EQ(FileBytes(path), "\x82t\x82\r\n");
}

TEST(WriteText, NothingToWriteToIsReported) {
    EXPECT_FALSE(WriteText(nullptr, u"x"));
    EXPECT_FALSE(WriteText(INVALID_HANDLE_VALUE, u"x"));
    EXPECT_FALSE(IsUsableHandle(nullptr));
}

}  // namespace
}  // namespace quenvix
