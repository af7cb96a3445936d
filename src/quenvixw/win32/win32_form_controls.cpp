#include "quenvixw/win32/win32_form_controls.h"

#include <commctrl.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "quenvixw/win32/dpi.h"
#include "quenvixw/win32/edit_wipe.h"
#include "quenvixw/win32/form_design.h"

namespace quenvix {

namespace {

// The widest a tip grows before it wraps, in pixels at 96 DPI.
constexpr int kToolTipWidth = 600;

// The system colour a box of this look is painted in.
int SystemColorOf(BoxLook look) noexcept { return look == BoxLook::Greyed ? COLOR_BTNFACE : COLOR_WINDOW; }

}  // namespace

Win32FormControls::Win32FormControls(std::function<void()> close) : close_(std::move(close)) {}

std::u16string Win32FormControls::LabelText(Control control) const {
    SecretText text = Text(control);
    return std::u16string(text.View());
}

void Win32FormControls::SetLabelText(Control control, std::u16string_view text) { SetText(control, text); }

SecretText Win32FormControls::Text(Control box) const {
    const HWND window = Item(box);
    const int length = GetWindowTextLengthW(window);
    // Read straight into the self-wiping text: the text may be a password.
    SecretText text;
    text.Resize(static_cast<std::size_t>(length));
    const int copied = GetWindowTextW(window, AsWide(text.Data()), length + 1);
    text.Resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void Win32FormControls::SetText(Control box, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    if (!SetWindowTextW(Item(box), wide.c_str())) ThrowLastError("SetWindowTextW");
}

void Win32FormControls::SetEnabled(Control control, bool enabled) {
    EnableWindow(Item(control), enabled ? TRUE : FALSE);
}

void Win32FormControls::SetBoxLook(Control box, BoxLook look) {
    const HWND window = Box(box);
    boxLooks_.at(static_cast<std::size_t>(DesignOf(box).index)) = look;
    InvalidateRect(window, nullptr, TRUE);
}

void Win32FormControls::SelectAll(Control box) { SendMessageW(Box(box), EM_SETSEL, 0, -1); }

bool Win32FormControls::IsChosen(Control option) const {
    return SendMessageW(OptionButton(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// As the dialog's own navigation moves it, so that the dialog keeps track of its focus.
void Win32FormControls::SetFocus(Control control) {
    SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(control)), TRUE);
}

void Win32FormControls::EmptyPasswordBox() { WipeEditText(Item(Control::PasswordBox)); }

void Win32FormControls::SetBusy(bool busy) {
    busy_ = busy;
    EnableWindow(dialog_, busy ? FALSE : TRUE);
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

// Made when the pointer first comes to the control, not at start-up; its text is asked
// for (TTN_GETDISPINFOW to the dialog) each time it shows, so it follows the boxes.
void Win32FormControls::EnsureToolTip(Control control) {
    if (toolTip_ != nullptr) return;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog_, GWLP_HINSTANCE));
    toolTip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr, instance, nullptr);
    if (toolTip_ == nullptr) ThrowLastError("CreateWindowExW");
    // A width makes the tip break its lines at CR LF; a longer path wraps.
    SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(kToolTipWidth, static_cast<int>(DpiOfWindow(dialog_)), 96));
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = dialog_;
    info.uId = reinterpret_cast<UINT_PTR>(Item(control));
    info.lpszText = LPSTR_TEXTCALLBACKW;
    if (SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) == FALSE) {
        throw Win32Error("TTM_ADDTOOLW", ERROR_INVALID_PARAMETER);
    }
}

void Win32FormControls::Close() { close_(); }

HWND Win32FormControls::Item(Control control) const {
    const HWND window = GetDlgItem(dialog_, DesignOf(control).id);
    if (window == nullptr) ThrowLastError("GetDlgItem");
    return window;
}

HWND Win32FormControls::Box(Control control) const {
    if (!IsCredentialBox(DesignOf(control))) {
        throw std::invalid_argument(std::string(ControlName(control)) + " is not a text box");
    }
    return Item(control);
}

HWND Win32FormControls::OptionButton(Control control) const {
    if (!IsOptionButton(DesignOf(control))) {
        throw std::invalid_argument(std::string(ControlName(control)) + " is not an option button");
    }
    return Item(control);
}

HBRUSH Win32FormControls::BoxBrush(HWND window, HDC dc) const {
    if (GetParent(window) != dialog_) return nullptr;
    const ControlDesign* design = DesignOfId(GetDlgCtrlID(window));
    if (design == nullptr || !IsCredentialBox(*design)) return nullptr;
    const int color = SystemColorOf(boxLooks_.at(static_cast<std::size_t>(design->index)));
    SetBkColor(dc, GetSysColor(color));
    return GetSysColorBrush(color);
}

}  // namespace quenvix
