// The OK button: start the program as the current account, directly as the entered user
// when that is the current account, or through Quenvix; then close the dialog.
#include <string>
#include <string_view>

#include "common/text.h"
#include "dialog/run_as_form.h"
#include "dialog/start_failure_text.h"
#include "launch/launch_command.h"

namespace quenvix {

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
        LaunchAsEnteredUser();
    } else {
        SecretText program(request_.program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
    }
    controls_.Unload();
}

void RunAsForm::LaunchAsEnteredUser() {
    const SecretText userBox = controls_.Text(Control::UserBox);
    SecretText passwordBox = controls_.Text(Control::PasswordBox);
    const SecretText domainBox = controls_.Text(Control::DomainBox);
    const std::u16string_view user = TrimSpaces(userBox.View());
    const std::u16string_view domain = TrimSpaces(domainBox.View());
    if (user.empty()) return;

    // Asked afresh: nothing about the account is kept from start-up.
    const std::u16string currentUser = account_.CurrentUserName();
    const std::u16string defaultDomain = account_.DefaultLogonDomain();
    if (IsDirectStart(user, domain, currentUser, defaultDomain)) {
        SecretText program(request_.program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
        return;
    }
    SecretText commandLine =
        ComposeQuenvixCommandLine(user, passwordBox.View(), domain, request_.options, request_.program);
    passwordBox.Wipe();
    StartAndReport(StartTarget::Quenvix, commandLine, ShowMode::Hidden);
}

// The command line is wiped as soon as the start returns, before anything is shown. A
// failure names the program (whose command line is the program's own text) or Quenvix,
// never Quenvix's command line, which may hold a password.
void RunAsForm::StartAndReport(StartTarget target, SecretText& commandLine, ShowMode mode) {
    if (commandLine.Size() > kMaxProcessCommandLine) {
        commandLine.Wipe();
        host_.ShowMessage(StartFailureText(target, request_.program, CommandLineTooLongReason()), MessageStyle::Error);
        return;
    }
    const StartResult result = starter_.Start(target, commandLine, mode);
    commandLine.Wipe();
    if (!result.started) {
        host_.ShowMessage(StartFailureText(target, request_.program, systemTexts_.TextOf(result.systemCode)),
                          MessageStyle::Error);
    }
}

}  // namespace quenvix
