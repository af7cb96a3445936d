#include "dialog/win32/win32_form_host.h"

#include <gtest/gtest.h>

#include "cmdline/own_command_line.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

TEST(Win32FormHost, ExecutableNameIsTheRunningProgramsFileStem) {
    EXPECT_EQ(Win32FormHost().ExecutableName(), u"quenvix_win32_tests");
}

TEST(Win32FormHost, CommandLineTextStartsAfterTheProgramPath) {
    const std::u16string text = Win32FormHost().CommandLineText();
    EXPECT_EQ(text, quenvix::ArgumentsAfterProgramPath(AsUtf16(GetCommandLineW())));
    EXPECT_EQ(text.find(u"quenvix_win32_tests"), std::u16string::npos);
}

}  // namespace
}  // namespace quenvix
