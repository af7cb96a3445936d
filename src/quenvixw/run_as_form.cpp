#include "quenvixw/run_as_form.h"

#include <string>

#include "common/text.h"
#include "quenvixw/control_arrays.h"
#include "quenvixw/credential_fields.h"
#include "quenvixw/usage_text.h"

namespace quenvix {

RunAsForm::RunAsForm(RunAsFormPorts ports)
    : controls_(ports.controls),
      host_(ports.host),
      account_(ports.account),
      starter_(ports.starter),
      systemTexts_(ports.systemTexts),
      files_(ports.files) {}

void RunAsForm::Load() {
    ParseLaunchRequest(host_.CommandLineText(), request_);
    // "/?" is the usual way to ask a Windows program for its usage.
    if (request_.program.empty() || request_.program == u"/?") {
        ShowUsage();
        controls_.Close();
        return;
    }

    const std::u16string currentUser = account_.CurrentUserName();
    // The boxes shown in clear first, then the secret ones, as the dialog has always filled them.
    for (const bool secret : {false, true}) {
        for (const CredentialFieldRow& field : kCredentialFields) {
            if (field.secret != secret) continue;
            const std::u16string& value = request_.*field.request;
            controls_.SetText(field.box, value.empty() ? field.emptyDefault : std::u16string_view(value));
        }
    }

    // The domain box stays as the command line left it; only the captions fall back to
    // the machine's default logon domain.
    std::u16string currentAccount = request_.domain.empty() ? account_.DefaultLogonDomain() : request_.domain;
    currentAccount.append(u"\\").append(currentUser);
    for (const Control control : {Control::CautionLabel, Control::CurrentAccountOption}) {
        controls_.SetLabelText(control, ReplaceAll(controls_.LabelText(control), u"%s", currentAccount));
    }
}

void RunAsForm::ShowUsage() { host_.ShowMessage(UsageText(host_.ExecutableName()), MessageStyle::Information); }

void RunAsForm::OptionClicked(int index) { EnableCredentials(index == 1); }

void RunAsForm::EnableCredentials(bool enabled) {
    for (int i = 0; i < kCredentialCount; ++i) controls_.SetEnabled(BoxLabel(i), enabled);
    for (int i = 0; i < kCredentialCount; ++i) controls_.SetEnabled(CredentialBox(i), enabled);
    const BoxLook look = enabled ? BoxLook::Normal : BoxLook::Greyed;
    for (int i = 0; i < kCredentialCount; ++i) controls_.SetBoxLook(CredentialBox(i), look);
}

void RunAsForm::BoxMouseDown() { mouseIsDown_ = true; }

void RunAsForm::BoxMouseUp() { mouseIsDown_ = false; }

// Keyboard focus selects the whole text so that typing replaces it; a click keeps the
// caret where it landed, and its MouseDown comes before the GotFocus.
void RunAsForm::BoxGotFocus(int index) {
    if (mouseIsDown_) return;
    controls_.SelectAll(CredentialBox(index));
}

void RunAsForm::CancelClicked() { controls_.Close(); }

}  // namespace quenvix
