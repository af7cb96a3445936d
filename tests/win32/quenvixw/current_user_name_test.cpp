#include "quenvixw/win32/win32_account_queries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../test_support.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

std::u16string UserNameFromGetUserName() {
    wchar_t name[512] = {};
    DWORD length = static_cast<DWORD>(std::size(name));
    if (!GetUserNameW(name, &length)) return {};
    return ToU16(name);
}

TEST(CurrentUserName, IsTheNameTheSystemReportsWithNothingAfterIt) {
    const std::u16string expected = UserNameFromGetUserName();
    ASSERT_FALSE(expected.empty());
    const std::u16string name = Win32AccountQueries().CurrentUserName();
    EXPECT_EQ(name, expected);
    EXPECT_EQ(name.find(u'\0'), std::u16string::npos);
}

// Wine's answer follows the WINEUSERNAME variable, so the name can change between two
// questions to one account object; a kept answer would not.
TEST(CurrentUserName, AsksAnewEachTime) {
    Win32AccountQueries account;
    ASSERT_FALSE(account.CurrentUserName().empty());
    const test::ScopedEnvironment renamed(L"WINEUSERNAME", L"quenvix-renamed");
    if (UserNameFromGetUserName() != u"quenvix-renamed") GTEST_SKIP() << "the system's user name follows no variable";
    EXPECT_EQ(account.CurrentUserName(), u"quenvix-renamed");
}

// Run by its own test entry, whose environment makes the system's user a double-byte
// name: the name must arrive whole, not cut short or padded by a byte count.
TEST(CurrentUserName, DoubleByteNameArrivesWhole) {
    const wchar_t* expected = _wgetenv(L"QUENVIX_EXPECTED_USER");
    if (expected == nullptr) GTEST_SKIP() << "only in the test entry that sets QUENVIX_EXPECTED_USER";
    EXPECT_EQ(Win32AccountQueries().CurrentUserName(), ToU16(expected));
}

}  // namespace
}  // namespace quenvix
