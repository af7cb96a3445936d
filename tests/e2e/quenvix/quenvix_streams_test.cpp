// Where Quenvix.exe's errors go when it is not hidden, and how their lines end: a shortcut
// set to start it minimised still has a standard error to write to, and every line written
// there ends in CR LF.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "launch_sandbox.h"
#include "quenvix/quenvix_process.h"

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
    QuenvixProcess Start(const std::wstring& arguments, std::optional<WORD> shownAs = std::nullopt) {
        sandbox_.InstallQuenvixBesideQuenvixW();
        QuenvixStart start;
        start.executable = sandbox_.QuenvixPath();
        start.arguments = arguments;
        start.shownAs = shownAs;
        return QuenvixProcess::Start(start);
    }

    LaunchSandbox sandbox_;
};

TEST_F(QuenvixStreams, StartedMinimisedItWritesItsErrorToStandardErrorNotToABox) {
    QuenvixProcess run = Start(L"/user bob /x 1 notepad", WORD{SW_SHOWMINNOACTIVE});
    EXPECT_EQ(run.WaitForExit(), 1u) << "Quenvix.exe still runs: it waits in a message box";
    EXPECT_NE(Decoded(run.Errors(), kJapaneseCodePage).find(L"不明なオプションです: /x"), std::wstring::npos)
        << run.Errors();
}

TEST_F(QuenvixStreams, EveryLineOnStandardErrorEndsInCrLf) {
    for (const wchar_t* arguments :
         {L"/user bob /x 1 notepad", L"/user bob no-such-program", L"/user LAB\\bob /password pw cmd.exe /c exit"}) {
        SCOPED_TRACE(Narrow(arguments));
        QuenvixProcess run = Start(arguments);
        EXPECT_TRUE(run.WaitForExit().has_value());
        EXPECT_TRUE(EveryLineEndsInCrLf(run.Errors())) << run.Errors();
    }
}

}  // namespace
}  // namespace quenvix::e2e
