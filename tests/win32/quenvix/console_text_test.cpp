#include "quenvix/win32/console_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../test_support.h"

namespace quenvix {
namespace {

TEST(WriteText, FileGetsUtf8WithoutByteOrderMark) {
    test::TempFolder folder(L"quenvix console text");
    const auto path = folder / L"out.txt";
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(WriteText(file, u"パスワード \U0001F511\r\n"));
    CloseHandle(file);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "\xE3\x83\x91\xE3\x82\xB9\xE3\x83\xAF\xE3\x83\xBC\xE3\x83\x89 \xF0\x9F\x94\x91\r\n");
}

TEST(WriteText, NothingToWriteToIsReported) {
    EXPECT_FALSE(WriteText(nullptr, u"x"));
    EXPECT_FALSE(WriteText(INVALID_HANDLE_VALUE, u"x"));
    EXPECT_FALSE(IsUsableHandle(nullptr));
}

}  // namespace
}  // namespace quenvix
