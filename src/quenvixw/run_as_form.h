#pragma once
// The run-as dialog's logic: start-up, usage message, field behaviour and the launch on
// OK. It knows the controls only through FormControls, so it runs the same against the
// Win32 dialog and against the tests' fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "quenvixw/credential_fields.h"
#include "quenvixw/launch_plan.h"
#include "quenvixw/launch_request.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class RunAsForm {
public:
    explicit RunAsForm(RunAsFormPorts ports);

    // Events, one at a time on the user-interface thread.
    void Load();
    void OptionClicked(int index);
    void BoxMouseDown();
    void BoxMouseUp();
    void BoxGotFocus(int index);
    void OkClicked();
    void CancelClicked();
    // The OK button's tip, asked each time it is shown: what OK would start now.
    std::u16string OkTipText();

private:
    void ShowUsage();
    void EnableCredentials(bool enabled);
    void PerformLaunch();
    using CredentialTexts = PerCredentialField<SecretText>;
    // Each true when the program has started and the dialog may end.
    bool StartDirectly(const LaunchPlan& plan);
    bool StartThroughQuenvix(const LaunchPlan& plan, CredentialTexts& boxes);
    SystemResult<> Start(const ProcessStart& start, SecretText& commandLine);
    // `program` is ignored for Quenvix, which the text names itself.
    void ShowStartFailure(StartTarget target, std::u16string_view program, std::uint32_t systemCode);
    void KeepForAnotherTry();

    FormControls& controls_;
    FormHost& host_;
    AccountQueries& account_;
    ProcessStarter& starter_;
    SystemErrorTexts& systemTexts_;
    const SearchFileSystem& files_;
    LaunchRequest request_;
    LaunchDecider decider_{request_, files_, starter_};
    bool mouseIsDown_ = false;
    // Set while OK is handled: an OK that arrives meanwhile (from a message loop that a
    // start, the wait for Quenvix's report or a message box runs) is ignored, so that one
    // OK starts at most one process; cleared after a failure, for another try.
    bool okInProgress_ = false;
};

}  // namespace quenvix
