#include "quenvix/win32/elevation_execute_info.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quenvix {
namespace {

// Under Wine "runas" acts as "open", so the verb can only be seen here.
TEST(ElevationExecuteInfo, AsksForTheConsentPromptAndAProcessToWaitFor) {
    const wchar_t file[] = L"C:\\x\\y.exe";
    const wchar_t parameters[] = L"\"a b\"";
    const wchar_t folder[] = L"C:\\cur";
    const SHELLEXECUTEINFOW info = ElevationExecuteInfo(file, parameters, folder);
    EXPECT_EQ(info.cbSize, sizeof(SHELLEXECUTEINFOW));
    ASSERT_NE(info.lpVerb, nullptr);
    EXPECT_EQ(std::wstring_view(info.lpVerb), L"runas");
    EXPECT_EQ(info.lpFile, file);
    EXPECT_EQ(info.lpParameters, parameters);
    EXPECT_EQ(info.lpDirectory, folder);
    EXPECT_EQ(info.nShow, SW_SHOWNORMAL);
    EXPECT_EQ(info.fMask, static_cast<ULONG>(SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI));
    EXPECT_EQ(info.hwnd, nullptr);
    EXPECT_EQ(ElevationExecuteInfo(file, nullptr, folder).lpParameters, nullptr);
}

}  // namespace
}  // namespace quenvix
