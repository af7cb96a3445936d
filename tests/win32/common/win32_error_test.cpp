#include "common/win32/win32_error.h"

#include <gtest/gtest.h>

#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

TEST(SystemErrorText, GivesJapaneseTextWithoutLineBreak) {
    const std::u16string text = SystemErrorText(ERROR_FILE_NOT_FOUND);
    EXPECT_NE(text.find(u"見つかりません"), std::u16string::npos);
    EXPECT_NE(text.back(), u'\n');
}

TEST(SystemErrorText, NeverEmpty) { EXPECT_FALSE(SystemErrorText(0xDEADu).empty()); }

TEST(Win32Error, CarriesCodeAndOperation) {
    SetLastError(ERROR_ACCESS_DENIED);
    try {
        ThrowLastError("OpenThing");
        FAIL();
    } catch (const Win32Error& e) {
        EXPECT_EQ(e.Code(), static_cast<std::uint32_t>(ERROR_ACCESS_DENIED));
        EXPECT_NE(std::string(e.what()).find("OpenThing"), std::string::npos);
    }
}

}  // namespace
}  // namespace quenvix
