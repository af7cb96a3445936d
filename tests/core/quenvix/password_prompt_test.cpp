#include "quenvix/password_prompt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "quenvix_fakes.h"

namespace quenvix {
namespace {

using test::FakeConsole;

TEST(PasswordPrompt, ReadsOneLineWithEchoOffAndEndsThePromptLine) {
    FakeConsole console;
    console.line = u"s3cret pass";
    const PromptResult result = PromptForPassword(console);
    EXPECT_EQ(result.outcome, PromptOutcome::Entered);
    EXPECT_EQ(result.password.View(), u"s3cret pass");
    EXPECT_EQ(console.calls,
              (std::vector<std::string>{"Write パスワード: ", "HideInput", "ReadLine", "RestoreInput", "Write \r\n"}));
    EXPECT_FALSE(console.EchoIsOff());
}

TEST(PasswordPrompt, RestoresTheInputOnEveryOtherWayOut) {
    const struct {
        const char* name;
        LineResult read;
        PromptOutcome outcome;
    } cases[] = {
        {"Ctrl+C", LineResult::Cancelled, PromptOutcome::Cancelled},
        {"end of input", LineResult::Ended, PromptOutcome::Failed},
        {"read error", LineResult::Failed, PromptOutcome::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeConsole console;
        console.line = u"half typed";
        console.readResult = c.read;
        const PromptResult result = PromptForPassword(console);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.password.Empty());
        EXPECT_FALSE(console.EchoIsOff());
        EXPECT_EQ(console.calls.back(), "Write \r\n");
    }
}

TEST(PasswordPrompt, NeverReadsWhenTheEchoCannotBeTurnedOff) {
    FakeConsole console;
    console.hideSucceeds = false;
    const PromptResult result = PromptForPassword(console);
    EXPECT_EQ(result.outcome, PromptOutcome::EchoNotHidden);
    EXPECT_EQ(console.reads, 0);
    EXPECT_FALSE(console.EchoIsOff());
}

TEST(PasswordPrompt, RestoresTheInputWhenReadingThrows) {
    FakeConsole console;
    console.throwOnRead = true;
    EXPECT_THROW(PromptForPassword(console), std::runtime_error);
    EXPECT_FALSE(console.EchoIsOff());
    EXPECT_EQ(console.calls.back(), "RestoreInput");
}

}  // namespace
}  // namespace quenvix
