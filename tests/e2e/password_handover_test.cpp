// How OK hands the password over: to a Quenvix.exe that carries this project's version
// record on its standard input, with /passwordstdin on the command line and no password;
// to any other Quenvix.exe on its command line, exactly as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/dialog_process.h"
#include "driver/text_for_messages.h"
#include "launch_sandbox.h"
#include "quenvixw/win32/control_ids.h"
#include "tests/tools/version_resource_patch.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

std::wstring Wide(const std::u16string& text) { return {text.begin(), text.end()}; }

// A password with quotes, a backslash before a quote, blanks and Japanese.
constexpr wchar_t kPassword[] = L"\"abc\" p\\\"w 密码";
// Its UTF-8, then the one CR LF the dialog always ends it with.
constexpr char kPasswordInput[] = "\"abc\" p\\\"w \xE5\xAF\x86\xE7\xA0\x81\r\n";

class PasswordHandOver : public testing::Test {
protected:
    // QuenvixW.exe for bob in LAB, the password typed, OK pressed; the one recorded start.
    recorder::Record StartWithTypedPassword() {
        DialogProcess dialog =
            DialogProcess::Start(sandbox_.QuenvixWWith(L"/user bob /domain LAB " + sandbox_.QuotedProgram()));
        EXPECT_TRUE(dialog.WaitForFocus(id::kEnteredUserOption));
        dialog.Press(VK_TAB);
        dialog.Press(VK_TAB);
        EXPECT_TRUE(dialog.WaitForFocus(id::kPasswordBox));
        dialog.Type(kPassword);
        EXPECT_TRUE(WaitUntil([&] { return dialog.Text(id::kPasswordBox) == kPassword; }));
        dialog.Press(VK_RETURN);
        EXPECT_TRUE(dialog.WaitForExit().has_value()) << "QuenvixW.exe still runs";
        EXPECT_TRUE(dialog.Process().WaitForAllEnded()) << "a started process still runs";
        const std::vector<recorder::Record> records = sandbox_.Records();
        if (records.size() != 1) {
            ADD_FAILURE() << "expected one recorded start, got " << records.size();
            return {};
        }
        return records.front();
    }

    LaunchSandbox sandbox_;
};

TEST_F(PasswordHandOver, OurQuenvixGetsThePasswordOnStandardInputOnly) {
    sandbox_.InstallOwnStandInBesideQuenvixW();
    const recorder::Record start = StartWithTypedPassword();
    // The report pipe's handle comes first, a number that differs from run to run.
    const std::wstring line = Wide(start.commandLine);
    const std::wstring rest = L" /user bob /passwordstdin /domain LAB  " + sandbox_.QuotedProgram();
    ASSERT_TRUE(line.starts_with(L"Quenvix /report ") && line.ends_with(rest)) << Narrow(line);
    const std::wstring handle = line.substr(16, line.size() - 16 - rest.size());
    EXPECT_TRUE(!handle.empty() && handle.find_first_not_of(L"0123456789") == std::wstring::npos) << Narrow(line);
    EXPECT_EQ(Wide(start.commandLine).find(L"abc"), std::wstring::npos) << "the password is on the command line";
    ASSERT_TRUE(start.input.has_value());
    EXPECT_TRUE(*start.input == kPasswordInput) << "standard input is not the password as typed";
    // Standard input is the one handle handed on: no output or error to write to.
    EXPECT_EQ(start.outputs, (std::pair<bool, bool>{false, false}));
    EXPECT_EQ(start.showWindow, SW_HIDE);
}

TEST_F(PasswordHandOver, AnyOtherQuenvixGetsThePasswordOnItsCommandLineExactlyAsTyped) {
    sandbox_.InstallStandInBesideQuenvixW();
    const recorder::Record start = StartWithTypedPassword();
    std::vector<std::wstring> arguments;
    for (const auto& argument : start.arguments) arguments.push_back(Wide(argument));
    EXPECT_EQ(arguments, (std::vector<std::wstring>{L"Quenvix", L"/user", L"bob", L"/password", kPassword, L"/domain",
                                                    L"LAB", sandbox_.ProgramPath()}));
    EXPECT_FALSE(start.input.has_value());
}

// A Quenvix.exe whose resource table puts its version record outside the file: OK neither
// crashes nor trusts it, and hands over as to any other Quenvix.
TEST_F(PasswordHandOver, AQuenvixThatLiesAboutItsVersionRecordIsAnyOther) {
    sandbox_.InstallOwnStandInBesideQuenvixW();
    std::vector<char> file = test::ReadWholeFile(sandbox_.QuenvixPath());
    const auto entry = test::FindVersionResourceEntry(file);
    ASSERT_TRUE(entry.has_value());
    test::RewriteVersionResourceEntry(file, *entry, entry->address, entry->imageSize - entry->address + 16);
    test::WriteWholeFile(sandbox_.QuenvixPath(), file);

    const recorder::Record start = StartWithTypedPassword();
    std::vector<std::wstring> arguments;
    for (const auto& argument : start.arguments) arguments.push_back(Wide(argument));
    EXPECT_EQ(arguments, (std::vector<std::wstring>{L"Quenvix", L"/user", L"bob", L"/password", kPassword, L"/domain",
                                                    L"LAB", sandbox_.ProgramPath()}));
    EXPECT_EQ(Wide(start.commandLine).find(L"/passwordstdin"), std::wstring::npos);
    EXPECT_TRUE(!start.input.has_value() || start.input->empty()) << "the password went to standard input";
}

}  // namespace
}  // namespace quenvix::e2e
