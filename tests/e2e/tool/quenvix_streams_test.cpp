// Where Quenvix.exe's errors go when it is not hidden, and how their lines end: a shortcut
// set to start it minimised still has a standard error to write to, and every line written
// there ends in CR LF.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "launch_sandbox.h"
#include "tool/tool_process.h"

namespace quenvix::e2e {
namespace {

// Whether every line feed of `text` follows a carriage return, and the text ends in one.
bool EveryLineEndsInCrLf(const std::string& text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r') return false;
    }
    return text.ends_with("\r\n");
}

class QuenvixStreams : public testing::Test {
protected:
    ToolProcess Start(const std::wstring& arguments, std::optional<WORD> shownAs = std::nullopt) {
        sandbox_.InstallRealToolBesideQuenvixW();
        ToolStart start;
        start.executable = sandbox_.ToolPath();
        start.arguments = arguments;
        start.shownAs = shownAs;
        return ToolProcess::Start(start);
    }

    LaunchSandbox sandbox_;
};

TEST_F(QuenvixStreams, StartedMinimisedItWritesItsErrorToStandardErrorNotToABox) {
    ToolProcess tool = Start(L"/user bob /x 1 notepad", WORD{SW_SHOWMINNOACTIVE});
    EXPECT_EQ(tool.WaitForExit(), 1u) << "Quenvix.exe still runs: it waits in a message box";
    EXPECT_NE(tool.Errors().find(Utf8(L"不明なオプションです: /x")), std::string::npos) << tool.Errors();
}

TEST_F(QuenvixStreams, EveryLineOnStandardErrorEndsInCrLf) {
    for (const wchar_t* arguments :
         {L"/user bob /x 1 notepad", L"/user bob no-such-program", L"/user LAB\\bob /password pw cmd.exe /c exit"}) {
        SCOPED_TRACE(Utf8(arguments));
        ToolProcess tool = Start(arguments);
        EXPECT_TRUE(tool.WaitForExit().has_value());
        EXPECT_TRUE(EveryLineEndsInCrLf(tool.Errors())) << tool.Errors();
    }
}

}  // namespace
}  // namespace quenvix::e2e
