#include "quenvixw/win32/win32_form_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_support.h"
#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

constexpr wchar_t kTextFileVariable[] = L"QUENVIX_COMMAND_LINE_TEXT_FILE";

TEST(Win32FormHost, ExecutableNameIsTheRunningProgramsFileStem) {
    EXPECT_EQ(Win32FormHost().ExecutableName(), u"quenvix_win32_tests");
}

// Runs only in the child that the next test starts: hands what it sees back in a file.
TEST(Win32FormHost, ChildWritesItsCommandLineText) {
    const wchar_t* file = _wgetenv(kTextFileVariable);
    if (file == nullptr) GTEST_SKIP() << "only in the child of CommandLineTextStartsAfterTheProgramPath";
    const std::u16string text = Win32FormHost().CommandLineText();
    const auto bytes = static_cast<std::streamsize>(text.size() * sizeof(char16_t));
    std::ofstream(std::filesystem::path(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(text.data()), bytes);
}

// The child gets a command line of our own: a quoted program path with blanks in it, a
// mix of blanks after it, then the arguments, which must come back exactly as written.
TEST(Win32FormHost, CommandLineTextStartsAfterTheProgramPath) {
    const std::u16string arguments = u"--gtest_filter=Win32FormHost.ChildWritesItsCommandLineText  \"a b\"\t c ";
    std::wstring commandLine = L"\"C:\\some folder\\other name.exe\" \t " + ToWide(arguments);
    const test::TempFolder folder;
    const std::filesystem::path file = folder / L"text";
    const test::ScopedEnvironment variable(kTextFileVariable, file.wstring());

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(test::ThisExecutable().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started));
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    ASSERT_EQ(WaitForSingleObject(started.hProcess, 60000), WAIT_OBJECT_0);

    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    const std::u16string text(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / sizeof(char16_t));
    EXPECT_EQ(text, arguments);
    EXPECT_EQ(Win32FormHost().CommandLineText().find(u"quenvix_win32_tests"), std::u16string::npos);
}

}  // namespace
}  // namespace quenvix
