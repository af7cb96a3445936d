// The OK button: start the program as the current account, directly as the entered user
// when that is the current account, or through Quenvix; then close the dialog.
#include <string>
#include <string_view>

#include "common/standard_input_password.h"
#include "common/system_error.h"
#include "common/text.h"
#include "quenvixw/direct_start_program.h"
#include "quenvixw/launch_command.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/start_failure_text.h"

namespace quenvix {

namespace {

constexpr std::u16string_view kUserNameNeeded = u"ユーザー名を入力してください。";

}  // namespace

void RunAsForm::OkClicked() {
    if (okInProgress_) return;
    okInProgress_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{okInProgress_};
    PerformLaunch();
}

void RunAsForm::PerformLaunch() {
    if (controls_.Value(Control::EnteredUserOption)) {
        if (!LaunchAsEnteredUser()) return;
    } else {
        SecretText program(request_.program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
    }
    controls_.Unload();
}

bool RunAsForm::LaunchAsEnteredUser() {
    const SecretText userBox = controls_.Text(Control::UserBox);
    SecretText passwordBox = controls_.Text(Control::PasswordBox);
    const SecretText domainBox = controls_.Text(Control::DomainBox);
    const std::u16string_view user = TrimSpaces(userBox.View());
    const std::u16string_view domain = TrimSpaces(domainBox.View());
    // Said, not passed over: a dialog that closed without a word would look as if it ran.
    if (user.empty()) {
        host_.ShowMessage(kUserNameNeeded, MessageStyle::Warning);
        controls_.SetFocus(Control::UserBox);
        return false;
    }

    // Asked afresh: nothing about the account is kept from start-up.
    const std::u16string currentUser = account_.CurrentUserName();
    const std::u16string defaultDomain = account_.DefaultLogonDomain();
    if (IsDirectStart(user, domain, currentUser, defaultDomain)) {
        SecretText program(request_.program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
        return true;
    }
    // A box still holding the very token that pre-filled it passes as that token did.
    const auto boxValue = [](std::u16string_view text, const std::u16string& token) {
        return BoxValue{text, !token.empty() && text == token};
    };
    const BoxValue password = boxValue(passwordBox.View(), request_.password);
    // This project's Quenvix takes the password on its standard input, where no other
    // process and no command-line audit sees it; any other gets the classic command line.
    if (starter_.QuenvixReadsPasswordFromInput()) {
        SecretBytes input;
        {
            const SecretText argument = ArgumentOfBoxValue(password);
            input = EncodePasswordInput(argument.View());
        }
        passwordBox.Wipe();
        SecretText commandLine =
            ComposeQuenvixCommandLine(boxValue(user, request_.user), {}, boxValue(domain, request_.domain),
                                      request_.options, request_.program, PasswordHandOver::StandardInput);
        StartAndReport(StartTarget::Quenvix, commandLine, ShowMode::Hidden, &input);
        return true;
    }
    SecretText commandLine =
        ComposeQuenvixCommandLine(boxValue(user, request_.user), password, boxValue(domain, request_.domain),
                                  request_.options, request_.program, PasswordHandOver::CommandLine);
    passwordBox.Wipe();
    StartAndReport(StartTarget::Quenvix, commandLine, ShowMode::Hidden);
    return true;
}

// The command line and the input are wiped as soon as the start returns, before anything
// is shown. A failure names the program (whose command line is the program's own text) or
// Quenvix, never Quenvix's command line, which may hold a password.
void RunAsForm::StartAndReport(StartTarget target, SecretText& commandLine, ShowMode mode, SecretBytes* input) {
    const auto wipe = [&] {
        commandLine.Wipe();
        if (input != nullptr) input->Wipe();
    };
    if (commandLine.Size() > kMaxProcessCommandLine) {
        wipe();
        host_.ShowMessage(StartFailureText(target, request_.program, CommandLineTooLongReason()), MessageStyle::Error);
        return;
    }
    const StartResult result = input != nullptr ? starter_.StartWithInput(target, commandLine, mode, *input)
                                                : starter_.Start(target, commandLine, mode);
    wipe();
    if (!result.started) {
        std::u16string reason =
            StartFailureReason(target, request_.program, result.systemCode, systemTexts_.TextOf(result.systemCode));
        if (target == StartTarget::Program && result.systemCode == system_error::kFileNotFound) {
            if (const DirectStartProgram searched = FindDirectStartProgram(files_, request_.program);
                searched.lookup == ProgramLookup::NotFound && !searched.path.empty())
                reason = DirectStartNotFoundReason(searched.path);
        }
        host_.ShowMessage(StartFailureText(target, request_.program, reason), MessageStyle::Error);
    }
}

}  // namespace quenvix
