// The OK button: carry out the launch decision. A direct start or a Quenvix that is not
// ours ends the dialog once started; through our own Quenvix the dialog waits for its
// report. Whatever fails is said in a box owned by the dialog, which stays for another try.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/standard_input_password.h"
#include "common/system_error.h"
#include "common/text.h"
#include "quenvixw/credential_fields.h"
#include "quenvixw/direct_start_program.h"
#include "quenvixw/launch_command.h"
#include "quenvixw/ok_button_tip.h"
#include "quenvixw/quenvix_outcome.h"
#include "quenvixw/run_as_form.h"
#include "quenvixw/start_failure_text.h"

namespace quenvix {

namespace {

constexpr std::u16string_view kUserNameNeeded = u"ユーザー名を入力してください。";

// Not a system code: the command line was refused before any start, for its length.
constexpr std::uint32_t kCommandLineTooLong = 0xFFFFFFFFU;

// Clears a flag when the scope ends, however it ends.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

}  // namespace

void RunAsForm::OkClicked() {
    if (okInProgress_) return;
    okInProgress_ = true;
    const ClearOnExit done{okInProgress_};
    PerformLaunch();
}

std::u16string RunAsForm::OkTipText() {
    if (!controls_.IsChosen(Control::EnteredUserOption))
        return OkButtonTipText(decider_.Decide({false, {}, {}}, account_));
    const SecretText userBox = controls_.Text(Control::UserBox);
    const SecretText domainBox = controls_.Text(Control::DomainBox);
    return OkButtonTipText(decider_.Decide({true, TrimSpaces(userBox.View()), TrimSpaces(domainBox.View())}, account_));
}

void RunAsForm::PerformLaunch() {
    // The boxes are read once, and only when the entered user is chosen.
    const bool asEnteredUser = controls_.IsChosen(Control::EnteredUserOption);
    CredentialTexts boxes;
    if (asEnteredUser) {
        for (std::size_t i = 0; i < kCredentialFieldCount; ++i) boxes[i] = controls_.Text(kCredentialFields[i].box);
    }
    const LaunchPlan plan = decider_.Decide({asEnteredUser, TrimSpaces(boxes[IndexOf(CredentialField::User)].View()),
                                             TrimSpaces(boxes[IndexOf(CredentialField::Domain)].View())},
                                            account_);
    bool ended = false;
    switch (plan.route) {
    case LaunchRoute::NeedsUser:
        // Said, not passed over: a dialog that closed without a word would look as if it ran.
        host_.ShowMessage(kUserNameNeeded, MessageStyle::Warning);
        controls_.SetFocus(Control::UserBox);
        return;
    case LaunchRoute::Direct:
        ended = StartDirectly(plan);
        break;
    case LaunchRoute::NoQuenvix:
        ShowStartFailure(StartTarget::Quenvix, {}, system_error::kFileNotFound);
        break;
    case LaunchRoute::OtherQuenvix:
    case LaunchRoute::OwnQuenvix:
        ended = StartThroughQuenvix(plan, boxes);
        break;
    }
    if (ended) {
        controls_.Close();
    } else if (asEnteredUser) {
        KeepForAnotherTry();
    }
}

bool RunAsForm::StartDirectly(const LaunchPlan& plan) {
    // Named as what runs: the program the handed-on options name, not the last token.
    const std::u16string_view program = plan.handedOn.program;
    if (plan.file.lookup == ProgramLookup::NotFound) {
        // Said with the file looked for: the system's own text would not say where.
        const std::u16string reason =
            plan.file.path.empty() ? StartFailureReason(StartTarget::Program, program, system_error::kFileNotFound,
                                                        systemTexts_.TextOf(system_error::kFileNotFound))
                                   : DirectStartNotFoundReason(plan.file.path);
        host_.ShowMessage(StartFailureText(StartTarget::Program, program, reason), MessageStyle::Error);
        return false;
    }
    SecretText commandLine(DirectCommandLine(plan.handedOn));
    const std::u16string_view application =
        plan.file.lookup == ProgramLookup::Found ? std::u16string_view(plan.file.path) : std::u16string_view();
    const SystemResult<> result = Start({StartTarget::Program, application, ShowMode::Normal}, commandLine);
    if (!result.IsDone()) ShowStartFailure(StartTarget::Program, program, result.SystemCode());
    return result.IsDone();
}

bool RunAsForm::StartThroughQuenvix(const LaunchPlan& plan, CredentialTexts& boxes) {
    // A box still holding the very token that pre-filled it passes as that token did.
    PerCredentialField<BoxValue> values;
    for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
        const CredentialFieldRow& field = kCredentialFields[i];
        const std::u16string_view text = field.secret ? boxes[i].View() : TrimSpaces(boxes[i].View());
        const std::u16string& token = request_.*field.request;
        values[i] = BoxValue{text, !token.empty() && text == token};
    }
    const auto wipeSecrets = [&] {
        for (std::size_t i = 0; i < kCredentialFieldCount; ++i) {
            if (!kCredentialFields[i].secret) continue;
            boxes[i].Wipe();
            values[i] = {};
        }
    };
    if (plan.route == LaunchRoute::OtherQuenvix) {
        // Any other Quenvix.exe gets the classic command line and is left to itself.
        SecretText commandLine =
            ComposeQuenvixCommandLine(values, request_.options, request_.program, PasswordHandOver::CommandLine);
        wipeSecrets();
        const SystemResult<> result = Start({StartTarget::Quenvix, plan.quenvix.path, ShowMode::Hidden}, commandLine);
        if (!result.IsDone()) ShowStartFailure(StartTarget::Quenvix, {}, result.SystemCode());
        return result.IsDone();
    }

    // Our own Quenvix takes the password on its standard input, where no other process and
    // no command-line audit sees it, and reports how the logon and the start went.
    SecretBytes input;
    {
        const SecretText argument = ArgumentOfBoxValue(values[IndexOf(CredentialField::Password)]);
        input = EncodePasswordInput(argument.View());
    }
    wipeSecrets();
    SecretText commandLine =
        ComposeQuenvixCommandLine(values, request_.options, request_.program, PasswordHandOver::StandardInput);
    LaunchVerdict verdict;
    const SystemResult<> result = [&] {
        controls_.SetBusy(true);
        struct Idle {
            FormControls& controls;
            ~Idle() { controls.SetBusy(false); }
        } idle{controls_};
        SystemResult<> started =
            Start({StartTarget::Quenvix, plan.quenvix.path, ShowMode::Hidden, &input, true}, commandLine);
        input.Wipe();
        if (started.IsDone()) verdict = JudgeQuenvixRun(starter_.AwaitReport());
        return started;
    }();
    // Shown once the dialog takes input again, in a box that it owns.
    if (!result.IsDone()) {
        ShowStartFailure(StartTarget::Quenvix, {}, result.SystemCode());
        return false;
    }
    if (!verdict.succeeded) host_.ShowMessage(verdict.message, MessageStyle::Error);
    return verdict.succeeded;
}

// The command line is wiped as soon as the start returns, before anything is shown.
SystemResult<> RunAsForm::Start(const ProcessStart& start, SecretText& commandLine) {
    if (commandLine.Size() > kMaxProcessCommandLine) {
        commandLine.Wipe();
        return SystemFailure{kCommandLineTooLong};
    }
    SystemResult<> result = starter_.Start(start, commandLine);
    commandLine.Wipe();
    return result;
}

// Names the program (`program`, its token as written) or Quenvix, never Quenvix's command
// line, which may hold a password.
void RunAsForm::ShowStartFailure(StartTarget target, std::u16string_view program, std::uint32_t systemCode) {
    const std::u16string reason =
        systemCode == kCommandLineTooLong
            ? CommandLineTooLongReason()
            : StartFailureReason(target, program, systemCode, systemTexts_.TextOf(systemCode));
    host_.ShowMessage(StartFailureText(target, program, reason), MessageStyle::Error);
}

// What was typed stays but the password, which is wiped; the focus waits in its box.
void RunAsForm::KeepForAnotherTry() {
    controls_.EmptyPasswordBox();
    controls_.SetFocus(Control::PasswordBox);
}

}  // namespace quenvix
