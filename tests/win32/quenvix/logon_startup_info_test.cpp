#include "quenvix/win32/logon_startup_info.h"

#include <gtest/gtest.h>

namespace quenvix {
namespace {

// Wine's logon call is a stub, so only what is handed to it can be looked at.
TEST(LogonStartupInfo, HiddenOnlyWhenAskedAndOtherwiseNoShowModeAtAll) {
    const STARTUPINFOW hidden = LogonStartupInfo(true);
    EXPECT_EQ(hidden.cb, sizeof(STARTUPINFOW));
    EXPECT_EQ(hidden.dwFlags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
    EXPECT_EQ(hidden.wShowWindow, SW_HIDE);

    // No show mode of ours: the program is shown normally even when Quenvix was hidden.
    const STARTUPINFOW shown = LogonStartupInfo(false);
    EXPECT_EQ(shown.cb, sizeof(STARTUPINFOW));
    EXPECT_EQ(shown.dwFlags, 0u);
    EXPECT_EQ(shown.lpDesktop, nullptr);
    EXPECT_EQ(shown.hStdInput, nullptr);
}

}  // namespace
}  // namespace quenvix
