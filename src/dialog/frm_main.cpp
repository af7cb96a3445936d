#include "dialog/frm_main.h"

#include <string>

#include "common/text.h"
#include "dialog/usage_message.h"

namespace quenvix {

FrmMain::FrmMain(FormControls& controls, Platform& platform, AccountQueries& account, ProcessStarter& starter)
    : controls_(controls), platform_(platform), account_(account), starter_(starter) {}

void FrmMain::Load() {
    ParseLaunchRequest(platform_.CommandLineText(), request_);
    if (request_.Program.empty()) {
        ShowUsage();
        controls_.Unload();
        return;
    }

    const std::u16string currentUser = account_.CurrentUserName();
    controls_.SetText(Txts(0), request_.User.empty() ? std::u16string_view(u"Administrator") : request_.User);
    controls_.SetText(Txts(2), request_.Domain);
    controls_.SetText(Txts(1), request_.Password);

    // The domain box stays as the command line left it; only the captions fall back to
    // the machine's default logon domain.
    std::u16string currentAccount = request_.Domain.empty() ? account_.DefaultLogonDomain() : request_.Domain;
    currentAccount.append(u"\\").append(currentUser);
    for (const Control control : {Control::LblCaution, Opts(0)}) {
        controls_.SetCaption(control, ReplaceAll(controls_.Caption(control), u"%s", currentAccount));
    }
}

void FrmMain::ShowUsage() {
    platform_.ShowMessage(UsageMessage(platform_.ExecutableName()), kStyleInformation);
}

void FrmMain::OptsClick(int index) { EnableCredentials(index == 1); }

void FrmMain::EnableCredentials(bool enabled) {
    for (int i = 0; i < 3; ++i) controls_.SetEnabled(Lbls(i), enabled);
    for (int i = 0; i < 3; ++i) controls_.SetEnabled(Txts(i), enabled);
    const std::uint32_t color = enabled ? kColorWindowBackground : kColorButtonFace;
    for (int i = 0; i < 3; ++i) controls_.SetBackColor(Txts(i), color);
}

void FrmMain::TxtsMouseDown(int /*index*/) { mouseIsDown_ = true; }

void FrmMain::TxtsMouseUp(int /*index*/) { mouseIsDown_ = false; }

// Keyboard focus selects the whole text so that typing replaces it; a click keeps the
// caret where it landed, and its MouseDown comes before the GotFocus.
void FrmMain::TxtsGotFocus(int index) {
    if (mouseIsDown_) return;
    const Control box = Txts(index);
    controls_.SetSelStart(box, 0);
    controls_.SetSelLength(box, static_cast<std::int32_t>(controls_.Text(box).Size()));
}

void FrmMain::CmdCancelClick() { controls_.Unload(); }

}  // namespace quenvix
