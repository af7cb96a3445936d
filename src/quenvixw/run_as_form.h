#pragma once
// The run-as dialog's logic: start-up, usage message, field behaviour and the launch on
// OK. It knows the controls only through FormControls, so it runs the same against the
// Win32 dialog and against the tests' fake.
#include "quenvixw/launch_request.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class RunAsForm {
public:
    explicit RunAsForm(RunAsFormPorts ports);

    // Events, one at a time on the user-interface thread.
    void Load();
    void OptionClicked(int index);
    void BoxMouseDown(int index);
    void BoxMouseUp(int index);
    void BoxGotFocus(int index);
    void OkClicked();
    void CancelClicked();

    const LaunchRequest& Request() const noexcept { return request_; }

private:
    void ShowUsage();
    void EnableCredentials(bool enabled);
    void PerformLaunch();
    // False when nothing was started and the dialog stays: the user name is missing.
    bool LaunchAsEnteredUser();
    // Starts one process, with `input` on its standard input when given; a start that
    // fails is reported to the user, not raised.
    void StartAndReport(StartTarget target, SecretText& commandLine, ShowMode mode, SecretBytes* input = nullptr);

    FormControls& controls_;
    FormHost& host_;
    AccountQueries& account_;
    ProcessStarter& starter_;
    SystemErrorTexts& systemTexts_;
    const SearchFileSystem& files_;
    LaunchRequest request_;
    bool mouseIsDown_ = false;
    // Set while OK is handled: an OK that arrives meanwhile (from a message loop that a
    // start or a message box runs) is ignored, so that one OK starts at most one process.
    bool okInProgress_ = false;
};

}  // namespace quenvix
