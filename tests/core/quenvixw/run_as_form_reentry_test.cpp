// One OK, at most one start: an OK that arrives while the first is still being handled
// (the start and the failure message both run message loops on Windows) starts nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "fakes.h"

namespace quenvix::test {
namespace {

// Runs `during` once, from inside the first start.
class ReenteringStarter : public FakeStarter {
public:
    std::function<void()> during;
    SystemResult<> Start(const ProcessStart& start, SecretText& commandLine) override {
        if (auto again = std::exchange(during, nullptr)) again();
        return FakeStarter::Start(start, commandLine);
    }
};

// Runs `during` once, from inside the first message box.
class ReenteringHost : public FakeFormHost {
public:
    std::function<void()> during;
    void ShowMessage(std::u16string_view text, MessageStyle style) override {
        FakeFormHost::ShowMessage(text, style);
        if (auto again = std::exchange(during, nullptr)) again();
    }
};

struct ReentryCase {
    const char* name;
    std::u16string_view user;  // alice is the current user and starts the program directly
    int option;
    bool startFails;  // the second OK then comes from the failure's message box
};

void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

class RunAsFormReentry : public testing::TestWithParam<ReentryCase> {};

TEST_P(RunAsFormReentry, SecondOkDuringTheFirstStartsNothing) {
    const ReentryCase& c = GetParam();
    FakeControls controls;
    ReenteringHost host;
    FakeAccount account;
    ReenteringStarter starter;
    FakeSystemTexts systemTexts;
    FakeFileSystem files = DialogHarness::WithNotepad();
    RunAsForm form(RunAsFormPorts{controls, host, account, starter, systemTexts, files});
    host.commandLine = u"/user bob /password pw notepad";
    form.Load();
    controls.texts[Control::UserBox] = c.user;
    controls.Select(c.option);
    if (c.startFails) {
        starter.failureCode = 2;
        host.during = [&form] { form.OkClicked(); };
    } else {
        starter.during = [&form] { form.OkClicked(); };
    }

    form.OkClicked();

    EXPECT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(host.messages.size(), c.startFails ? 1U : 0U);
    // A failure keeps the dialog for another try.
    EXPECT_EQ(controls.closeCount, c.startFails ? 0 : 1);
    EXPECT_FALSE(starter.during || host.during) << "the second OK was never sent";
}

INSTANTIATE_TEST_SUITE_P(Starts, RunAsFormReentry,
                         testing::Values(ReentryCase{"ThroughQuenvix", u"bob", 1, false},
                                         ReentryCase{"CurrentUserDirectly", u"alice", 1, false},
                                         ReentryCase{"CurrentAccountOption", u"bob", 0, false},
                                         ReentryCase{"FailedStartThroughQuenvix", u"bob", 1, true},
                                         ReentryCase{"FailedDirectStart", u"alice", 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quenvix::test
