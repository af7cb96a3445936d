// The OK button: start the program as the current account, directly as the entered user
// when that is the current account, or through Quenvix; then close the dialog.
#include <string>
#include <string_view>

#include "common/text.h"
#include "dialog/frm_main.h"
#include "dialog/start_failure_message.h"
#include "launch/launch_command.h"

namespace quenvix {

void FrmMain::CmdOkClick() { PerformLaunch(); }

void FrmMain::PerformLaunch() {
    if (controls_.Value(Opts(1))) {
        LaunchAsEnteredUser();
    } else {
        SecretText program(request_.Program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
    }
    controls_.Unload();
}

void FrmMain::LaunchAsEnteredUser() {
    const SecretText userBox = controls_.Text(Txts(0));
    SecretText passwordBox = controls_.Text(Txts(1));
    const SecretText domainBox = controls_.Text(Txts(2));
    const std::u16string_view user = TrimSpaces(userBox.View());
    const std::u16string_view domain = TrimSpaces(domainBox.View());
    if (user.empty()) return;

    // Asked afresh: nothing about the account is kept from start-up.
    const std::u16string currentUser = account_.CurrentUserName();
    const std::u16string defaultDomain = account_.DefaultLogonDomain();
    if (IsDirectStart(user, domain, currentUser, defaultDomain)) {
        SecretText program(request_.Program);
        StartAndReport(StartTarget::Program, program, ShowMode::Normal);
        return;
    }
    SecretText commandLine =
        ComposeQuenvixCommandLine(user, passwordBox.View(), domain, request_.Options, request_.Program);
    passwordBox.Wipe();
    StartAndReport(StartTarget::Quenvix, commandLine, ShowMode::Hidden);
}

// The command line is wiped as soon as the start returns, before anything is shown.
void FrmMain::StartAndReport(StartTarget target, SecretText& commandLine, ShowMode mode) {
    try {
        starter_.Start(target, commandLine, mode);
    } catch (const StartFailure& failure) {
        commandLine.Wipe();
        platform_.ShowMessage(StartFailureMessage(target, failure), kStyleCritical);
        return;
    }
    commandLine.Wipe();
}

}  // namespace quenvix
