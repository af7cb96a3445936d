#include "quenvixw/win32/run_as_dialog.h"

#include <commctrl.h>
#include <imm.h>

#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "quenvixw/unhandled_error.h"
#include "quenvixw/win32/edit_wipe.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/form_layout.h"
#include "quenvixw/win32/twips.h"

namespace quenvix {

namespace {

const wchar_t* ResourceName(int id) noexcept {
    return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}

}  // namespace

RunAsDialog::RunAsDialog(HINSTANCE instance, int iconId, Win32FormHost& host, AccountQueries& account,
                         ProcessStarter& starter, SystemErrorTexts& systemTexts, const SearchFileSystem& files)
    : instance_(instance),
      iconId_(iconId),
      host_(host),
      controls_([this] { RequestEnd(); }),
      form_(RunAsFormPorts{controls_, host, account, starter, systemTexts, files}) {}

RunAsDialog::~RunAsDialog() { Destroy(); }

void RunAsDialog::Run() {
    // An owned window has no task bar button; the owner stays hidden. It is of user32's own
    // dialog class, which needs nothing of the common controls.
    owner_ =
        UniqueWindow(CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr));
    if (!owner_) ThrowLastError("CreateWindowExW");
    // The whole form in one template, its texts measured first: the dialog manager then
    // makes every control at its fitted place in the form font, and the fit after Load has
    // only what the account's name made grow left to move. The dialog comes up on the
    // owner's monitor, at its DPI.
    layout_.emplace(owner_.Get());
    const DialogTemplate dialogTemplate = layout_->MakeTemplate();
    if (!Create(instance_, dialogTemplate.Get(), owner_.Get())) return;
    Show();
    RunMessageLoop();
}

// --- Messages -------------------------------------------------------------------------

LRESULT CALLBACK RunAsDialog::TextBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR subclassId, DWORD_PTR formPointer) {
    auto* const form = reinterpret_cast<RunAsDialog*>(formPointer);
    // Raised before the edit's own handling, so that a click into a box that lacks the
    // focus reports MouseDown before the GotFocus that the click causes.
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // the second press of a double click
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
        form->Raise([form] { form->form_.BoxMouseDown(); });
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        form->Raise([form] { form->form_.BoxMouseUp(); });
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, &TextBoxProcedure, subclassId);
        break;
    default:
        break;
    }
    if (!IsWindow(box)) return 0;  // the handler ended the dialog
    return DefSubclassProc(box, message, wParam, lParam);
}

INT_PTR RunAsDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE;  // the focus is placed when the dialog is shown
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam));
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:  // also sent by a disabled edit
        return reinterpret_cast<INT_PTR>(
            controls_.BoxBrush(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        // The close box ends the dialog without any handler of the form; the dialog
        // manager would otherwise turn it into IDCANCEL.
        RequestEnd();
        EndIfRequested();
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default:
        return FALSE;
    }
}

void RunAsDialog::OnAttached(HWND dialog) { controls_.Attach(dialog); }

void RunAsDialog::OnDetached() noexcept {
    host_.SetMessageOwner(nullptr);
    controls_.Attach(nullptr);
}

void RunAsDialog::OnInitDialog() {
    layout_->Adopt(Window());
    SetUpControls();
    ApplyIcon();
    SendMessageW(Window(), DM_SETDEFID, static_cast<WPARAM>(DesignOf(Control::OkButton).id), 0);
    Raise([this] { form_.Load(); });
    // Fitted once Load has put the account's name into the captions it is measured with.
    if (EndRequested()) return;
    layout_->Fit(Window());
}

void RunAsDialog::OnCommand(int id, int code) {
    const ControlDesign* design = DesignOfId(id);
    if (design == nullptr) return;
    const int index = design->index;
    if (design->control == Control::OkButton && code == BN_CLICKED) {
        Raise([this] { form_.OkClicked(); });
    } else if (design->control == Control::CancelButton && code == BN_CLICKED) {
        Raise([this] { form_.CancelClicked(); });
    } else if (IsOptionButton(*design) && code == BN_CLICKED) {
        // Selecting by arrow key may report the click before the button is checked.
        SelectOption(design->control);
        MoveTabStopToSelectedOption();
        Raise([this, index] { form_.OptionClicked(index); });
    } else if (IsCredentialBox(*design) && code == EN_SETFOCUS) {
        Raise([this, index] { form_.BoxGotFocus(index); });
    }
}

// The wait cursor over the whole dialog while a start is under way; OK's tip is made when
// the pointer first reaches the button.
INT_PTR RunAsDialog::OnSetCursor(HWND under) {
    if (controls_.Busy()) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        SetWindowLongPtrW(Window(), DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    if (under == controls_.Item(Control::OkButton)) controls_.EnsureToolTip(Control::OkButton);
    return FALSE;
}

INT_PTR RunAsDialog::OnNotify(NMHDR& header) {
    if (header.code != TTN_GETDISPINFOW || header.hwndFrom != controls_.ToolTip()) return FALSE;
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    Raise([this] { tipText_ = ToWide(form_.OkTipText()); });
    info.lpszText = tipText_.data();
    return TRUE;
}

void RunAsDialog::OnDpiChanged(UINT dpi, const RECT& suggested) {
    // The suggested place, at the size that the texts need in the new font.
    SetWindowPos(Window(), nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    layout_->ChangeDpi(Window(), dpi);
    ApplyIcon();
    layout_->Fit(Window());
}

void RunAsDialog::OnDestroy() noexcept {
    // The password box holds a secret: leave nothing in it.
    WipeEditText(GetDlgItem(Window(), DesignOf(Control::PasswordBox).id));
    // Take the font and the icon off the controls before they are destroyed.
    layout_->Release(Window());
    SendMessageW(GetDlgItem(Window(), DesignOf(Control::AppIcon).id), STM_SETICON, 0, 0);
    icon_.Reset();
}

// --- Building and laying out ------------------------------------------------------------

void RunAsDialog::SetUpControls() {
    for (const auto& design : FormDesign()) {
        if (!IsCredentialBox(design)) continue;
        const HWND box = controls_.Item(design.control);
        SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // 0: as long as the edit can hold
        if (!SetWindowSubclass(box, &TextBoxProcedure, static_cast<UINT_PTR>(design.index),
                               reinterpret_cast<DWORD_PTR>(this))) {
            ThrowLastError("SetWindowSubclass");
        }
    }
    const HWND password = controls_.Item(Control::PasswordBox);
    SendMessageW(password, EM_SETPASSWORDCHAR, L'*', 0);
    ImmAssociateContext(password, nullptr);  // no input method for a password
    SelectOption(Control::EnteredUserOption);
    MoveTabStopToSelectedOption();
}

void RunAsDialog::ApplyIcon() {
    const int iconSize = TwipsToPixels(DesignOf(Control::AppIcon).place.width, layout_->Dpi());
    UniqueIcon icon(static_cast<HICON>(
        LoadImageW(instance_, ResourceName(iconId_), IMAGE_ICON, iconSize, iconSize, LR_DEFAULTCOLOR)));
    if (!icon) ThrowLastError("LoadImageW");
    SendMessageW(controls_.Item(Control::AppIcon), STM_SETICON, reinterpret_cast<WPARAM>(icon.Get()), 0);
    icon_ = std::move(icon);
}

void RunAsDialog::Show() {
    HWND selected = nullptr;
    for (const auto& design : FormDesign()) {
        if (IsOptionButton(design) && controls_.IsChosen(design.control)) selected = controls_.Item(design.control);
    }
    ShowFormCentred(Window(), selected);
    host_.SetMessageOwner(Window());
}

// Checks `selected` and clears the other option buttons.
void RunAsDialog::SelectOption(Control selected) {
    for (const auto& design : FormDesign()) {
        if (!IsOptionButton(design)) continue;
        const WPARAM check = design.control == selected ? BST_CHECKED : BST_UNCHECKED;
        SendMessageW(controls_.Item(design.control), BM_SETCHECK, check, 0);
    }
}

void RunAsDialog::MoveTabStopToSelectedOption() {
    for (const auto& design : FormDesign()) {
        if (!IsOptionButton(design)) continue;
        const HWND button = controls_.Item(design.control);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        const LONG_PTR wanted =
            controls_.IsChosen(design.control) ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        if (wanted != style) SetWindowLongPtrW(button, GWL_STYLE, wanted);
    }
}

// --- Errors -------------------------------------------------------------------------------

void RunAsDialog::ReportFailure(const std::exception& error) noexcept {
    try {
        ReportUnhandledError(host_, error);
    } catch (...) {
        // Nothing more can be shown; the program ends all the same.
    }
}

}  // namespace quenvix
