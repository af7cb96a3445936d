#include "dialog/win32/command_line_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"
#include "dialog/win32/win32_form_host.h"

namespace quenvix {
namespace {

struct PathCase {
    std::wstring_view commandLine;
    std::wstring_view arguments;
};

class ArgumentsAfterProgramPath : public testing::TestWithParam<PathCase> {};

TEST_P(ArgumentsAfterProgramPath, KeepsEverythingAfterThePathAsTyped) {
    EXPECT_EQ(quenvix::ArgumentsAfterProgramPath(GetParam().commandLine), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentsAfterProgramPath,
    testing::Values(
        PathCase{LR"("C:\Program Files\Q\QuenvixW.exe" /user bob notepad)", L"/user bob notepad"},
        PathCase{LR"(C:\Q\QuenvixW.exe /user  "John Smith"  notepad )", LR"(/user  "John Smith"  notepad )"},
        PathCase{L"QuenvixW \t  \t/domain LAB notepad", L"/domain LAB notepad"},
        PathCase{L"QuenvixW.exe", L""},
        PathCase{L"\"C:\\Q\\QuenvixW.exe\"", L""},
        PathCase{L"QuenvixW.exe \t ", L""},
        // Quotes only group: one in the middle of the path does not end it.
        PathCase{LR"(C:\"Program Files"\QuenvixW.exe a)", L"a"},
        // No escapes in the path: a backslash before its closing quote is part of it.
        PathCase{LR"("C:\Q\" "x y")", LR"("x y")"},
        // A line that starts with a blank has an empty path.
        PathCase{L" notepad", L"notepad"},
        PathCase{L"", L""}));

struct NameCase {
    std::wstring_view path;
    std::wstring_view name;
};

class FileNameWithoutExtension : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameWithoutExtension, DropsDirectoryAndExtension) {
    EXPECT_EQ(quenvix::FileNameWithoutExtension(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, FileNameWithoutExtension,
                         testing::Values(NameCase{LR"(C:\Program Files\Q\QuenvixW.exe)", L"QuenvixW"},
                                         NameCase{LR"(\\server\share\v1.2\Run.As.exe)", L"Run.As"},
                                         NameCase{L"Z:/work/build/QuenvixW.EXE", L"QuenvixW"},
                                         NameCase{LR"(C:\dir.d\noextension)", L"noextension"}));

TEST(Win32FormHost, ExecutableNameIsTheRunningProgramsFileStem) {
    EXPECT_EQ(Win32FormHost().ExecutableName(), u"quenvix_win32_tests");
}

TEST(Win32FormHost, CommandLineTextStartsAfterTheProgramPath) {
    const std::u16string text = Win32FormHost().CommandLineText();
    EXPECT_EQ(text, ToU16(quenvix::ArgumentsAfterProgramPath(GetCommandLineW())));
    EXPECT_EQ(text.find(u"quenvix_win32_tests"), std::u16string::npos);
}

}  // namespace
}  // namespace quenvix
