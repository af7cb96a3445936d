#include "dialog/win32/run_as_dialog.h"

#include <commctrl.h>
#include <imm.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/runtime_error.h"
#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "dialog/unhandled_error.h"
#include "dialog/win32/control_ids.h"
#include "dialog/win32/dialog_template.h"
#include "dialog/win32/dpi.h"
#include "dialog/win32/edit_wipe.h"
#include "dialog/win32/form_design.h"
#include "dialog/win32/form_font.h"
#include "dialog/win32/form_layout.h"
#include "dialog/win32/twips.h"

namespace quenvix {

namespace {

constexpr std::array kBoxes{Control::UserBox, Control::PasswordBox, Control::DomainBox};
constexpr std::array kOptions{Control::CurrentAccountOption, Control::EnteredUserOption};

// Colours with the high bit set name a system colour by its index in the low byte;
// others are RGB values laid out as a COLORREF.
constexpr std::uint32_t kSystemColorFlag = 0x80000000;

const wchar_t* ResourceName(int id) noexcept {
    return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}

}  // namespace

RunAsDialog::RunAsDialog(HINSTANCE instance, int iconId, Win32FormHost& host, AccountQueries& account,
                         ProcessStarter& starter, const SearchFileSystem& files)
    : instance_(instance), iconId_(iconId), host_(host), form_(*this, host, account, starter, files) {
    for (auto& background : boxBackgrounds_) {
        background.color = GetSysColor(COLOR_WINDOW);
        background.brush = GetSysColorBrush(COLOR_WINDOW);
    }
}

RunAsDialog::~RunAsDialog() {
    if (dialog_ != nullptr) DestroyWindow(dialog_);
}

void RunAsDialog::Run() {
    // An owned window has no task bar button; the owner stays hidden.
    owner_ =
        UniqueWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr));
    if (!owner_) ThrowLastError("CreateWindowExW");
    const DialogTemplate dialogTemplate(kFormStyle, kFormExStyle, ToWide(kFormCaption));
    initialising_ = true;
    const HWND created = CreateDialogIndirectParamW(instance_, dialogTemplate.Get(), owner_.Get(), &DialogProcedure,
                                                    reinterpret_cast<LPARAM>(this));
    const DWORD createError = GetLastError();
    initialising_ = false;
    if (created == nullptr) {
        if (endRequested_) return;
        throw Win32Error("CreateDialogIndirectParamW", createError);
    }
    if (endRequested_) {
        EndIfRequested();
        return;
    }
    Show();
    MSG message;
    while (dialog_ != nullptr) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1) ThrowLastError("GetMessageW");
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!IsDialogMessageW(dialog_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// --- FormControls -------------------------------------------------------------------

std::u16string RunAsDialog::Caption(Control control) const {
    SecretText text = Text(control);
    return std::u16string(text.View());
}

void RunAsDialog::SetCaption(Control control, std::u16string_view caption) { SetText(control, caption); }

SecretText RunAsDialog::Text(Control box) const {
    const HWND window = Item(box);
    const int length = GetWindowTextLengthW(window);
    // Read straight into the self-wiping text: the text may be a password.
    SecretText text;
    text.Resize(static_cast<std::size_t>(length));
    const int copied = GetWindowTextW(window, AsWide(text.Data()), length + 1);
    text.Resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void RunAsDialog::SetText(Control box, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    if (!SetWindowTextW(Item(box), wide.c_str())) ThrowLastError("SetWindowTextW");
}

void RunAsDialog::SetEnabled(Control control, bool enabled) { EnableWindow(Item(control), enabled ? TRUE : FALSE); }

void RunAsDialog::SetBackColor(Control box, std::uint32_t color) {
    const HWND window = Item(box);
    BoxBackground& background = boxBackgrounds_.at(static_cast<std::size_t>(BoxIndex(window)));
    if ((color & kSystemColorFlag) != 0) {
        const int index = static_cast<int>(color & 0xFF);
        const HBRUSH brush = GetSysColorBrush(index);
        if (brush == nullptr) throw RuntimeError(kErrorInvalidPropertyValue);
        background.color = GetSysColor(index);
        background.brush = brush;
        background.owned.Reset();
    } else {
        UniqueBrush brush(CreateSolidBrush(static_cast<COLORREF>(color)));
        if (!brush) ThrowLastError("CreateSolidBrush");
        background.color = static_cast<COLORREF>(color);
        background.brush = brush.Get();
        background.owned = std::move(brush);
    }
    InvalidateRect(window, nullptr, TRUE);
}

void RunAsDialog::SetSelStart(Control box, std::int32_t start) {
    if (start < 0) throw RuntimeError(kErrorInvalidPropertyValue);
    SendMessageW(Item(box), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start));
}

void RunAsDialog::SetSelLength(Control box, std::int32_t length) {
    if (length < 0) throw RuntimeError(kErrorInvalidPropertyValue);
    const HWND window = Item(box);
    DWORD start = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    SendMessageW(window, EM_SETSEL, start, static_cast<LPARAM>(start) + length);
}

bool RunAsDialog::Value(Control option) const { return SendMessageW(Item(option), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// As the dialog's own navigation moves it, so that the dialog keeps track of its focus.
void RunAsDialog::SetFocus(Control control) {
    SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(control)), TRUE);
}

void RunAsDialog::SetToolTip(Control control, std::u16string_view text) {
    const HWND tool = Item(control);
    if (toolTip_ == nullptr) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr,
                                   instance_, nullptr);
        if (toolTip_ == nullptr) ThrowLastError("CreateWindowExW");
        // A width makes the tip break its lines at CR LF; a long path still wraps.
        SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(600, static_cast<int>(dpi_), 96));
    }
    std::wstring wide = ToWide(text);
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = dialog_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = wide.data();
    SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    if (!SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
        throw std::runtime_error("TTM_ADDTOOLW failed");
    }
}

void RunAsDialog::Unload() { endRequested_ = true; }

// --- Messages -------------------------------------------------------------------------

INT_PTR CALLBACK RunAsDialog::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<RunAsDialog*>(lParam)->dialog_ = dialog;
    }
    auto* const form = reinterpret_cast<RunAsDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (form == nullptr) return FALSE;
    INT_PTR result = FALSE;
    const bool handled = form->Guarded([&] { result = form->OnMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) SetWindowLongPtrW(dialog, DWLP_USER, 0);
    if (!handled) {
        form->EndIfRequested();
        return FALSE;
    }
    return result;
}

LRESULT CALLBACK RunAsDialog::TextBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                               DWORD_PTR formPointer) {
    auto* const form = reinterpret_cast<RunAsDialog*>(formPointer);
    const int boxIndex = static_cast<int>(index);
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
        form->Raise([form, boxIndex] { form->form_.BoxMouseDown(boxIndex); });
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        form->Raise([form, boxIndex] { form->form_.BoxMouseUp(boxIndex); });
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, &TextBoxProcedure, index);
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
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:  // also sent by a disabled edit
        return OnControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_CLOSE:
        // The close box ends the dialog without any handler of the form; the dialog
        // manager would otherwise turn it into IDCANCEL.
        endRequested_ = true;
        EndIfRequested();
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    case WM_NCDESTROY:
        host_.SetMessageOwner(nullptr);
        dialog_ = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

void RunAsDialog::OnInitDialog() {
    dpi_ = DpiOfWindow(dialog_);
    KeepDialogFromRescalingItself(dialog_);
    // Made with their design places and the font from the start, so that the layout below
    // only moves what its texts outgrew.
    font_ = CreateFormFont(dpi_);
    CreateControls();
    ApplyIcon();
    SendMessageW(dialog_, DM_SETDEFID, control_id::kOkButton, 0);
    Raise([this] { form_.Load(); });
    // Laid out once Load has put the account's name into the captions it is measured with.
    if (!endRequested_) LayOut();
}

void RunAsDialog::OnCommand(int id, int code) {
    if (id == control_id::kOkButton && code == BN_CLICKED) {
        Raise([this] { form_.OkClicked(); });
    } else if (id == control_id::kCancelButton && code == BN_CLICKED) {
        Raise([this] { form_.CancelClicked(); });
    } else if ((id == control_id::kCurrentAccountOption || id == control_id::kEnteredUserOption) &&
               code == BN_CLICKED) {
        // Selecting by arrow key may report the click before the button is checked.
        CheckRadioButton(dialog_, control_id::kCurrentAccountOption, control_id::kEnteredUserOption, id);
        MoveTabStopToSelectedOption();
        const int index = id - control_id::kCurrentAccountOption;
        Raise([this, index] { form_.OptionClicked(index); });
    } else if (id >= control_id::kUserBox && id <= control_id::kDomainBox && code == EN_SETFOCUS) {
        const int index = id - control_id::kUserBox;
        Raise([this, index] { form_.BoxGotFocus(index); });
    }
}

void RunAsDialog::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The suggested place, at the size that the texts need in the new font.
    SetWindowPos(dialog_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyFont();
    ApplyIcon();
    LayOut();
}

void RunAsDialog::OnDestroy() noexcept {
    // The password box holds a secret: leave nothing in it.
    WipeEditText(GetDlgItem(dialog_, control_id::kPasswordBox));
    // Take the font and the icon off the controls before they are destroyed.
    for (const auto& design : FormDesign()) {
        SendMessageW(GetDlgItem(dialog_, design.id), WM_SETFONT, 0, FALSE);
    }
    SendMessageW(GetDlgItem(dialog_, control_id::kAppIcon), STM_SETICON, 0, 0);
    font_.Reset();
    icon_.Reset();
}

INT_PTR RunAsDialog::OnControlColor(HWND control, HDC dc) const {
    const int index = BoxIndex(control);
    if (index < 0) return FALSE;
    const BoxBackground& background = boxBackgrounds_[static_cast<std::size_t>(index)];
    SetBkColor(dc, background.color);
    return reinterpret_cast<INT_PTR>(background.brush);
}

// --- Building and laying out ------------------------------------------------------------

void RunAsDialog::CreateControls() {
    CreateFormControls(dialog_, instance_, dpi_, font_.Get());
    for (std::size_t index = 0; index < kBoxes.size(); ++index) {
        const HWND box = Item(kBoxes[index]);
        SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // 0: as long as the edit can hold
        if (!SetWindowSubclass(box, &TextBoxProcedure, index, reinterpret_cast<DWORD_PTR>(this))) {
            ThrowLastError("SetWindowSubclass");
        }
    }
    const HWND password = Item(Control::PasswordBox);
    SendMessageW(password, EM_SETPASSWORDCHAR, L'*', 0);
    ImmAssociateContext(password, nullptr);  // no input method for a password
    SendMessageW(Item(Control::EnteredUserOption), BM_SETCHECK, BST_CHECKED, 0);
    MoveTabStopToSelectedOption();
}

void RunAsDialog::ApplyFont() {
    UniqueFont font = CreateFormFont(dpi_);
    for (const auto& design : FormDesign()) {
        SendMessageW(Item(design.control), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    }
    font_ = std::move(font);  // the old font is on no control any more
}

void RunAsDialog::ApplyIcon() {
    const int iconSize = TwipsToPixels(DesignOf(Control::AppIcon).place.width, dpi_);
    UniqueIcon icon(static_cast<HICON>(
        LoadImageW(instance_, ResourceName(iconId_), IMAGE_ICON, iconSize, iconSize, LR_DEFAULTCOLOR)));
    if (!icon) ThrowLastError("LoadImageW");
    SendMessageW(Item(Control::AppIcon), STM_SETICON, reinterpret_cast<WPARAM>(icon.Get()), 0);
    icon_ = std::move(icon);
}

void RunAsDialog::LayOut() {
    const SIZE client = PlaceFormControls(dialog_, dpi_, font_.Get());
    SizeFormToClientArea(dialog_, client, dpi_);
}

void RunAsDialog::Show() {
    HWND selected = nullptr;
    for (const Control option : kOptions) {
        if (Value(option)) selected = Item(option);
    }
    ShowFormCentred(dialog_, selected);
    host_.SetMessageOwner(dialog_);
}

void RunAsDialog::MoveTabStopToSelectedOption() {
    for (const Control option : kOptions) {
        const HWND button = Item(option);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        const LONG_PTR wanted = Value(option) ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        if (wanted != style) SetWindowLongPtrW(button, GWL_STYLE, wanted);
    }
}

// --- Events and errors -------------------------------------------------------------------

template <typename Body>
bool RunAsDialog::Guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Fail(error);
    } catch (...) {
        Fail(std::runtime_error("unexpected exception"));
    }
    return false;
}

template <typename Handler>
void RunAsDialog::Raise(Handler&& handler) noexcept {
    if (endRequested_) return;  // the dialog is going: no more events
    Guarded(std::forward<Handler>(handler));
    EndIfRequested();
}

void RunAsDialog::Fail(const std::exception& error) noexcept {
    endRequested_ = true;  // set first: no event runs while the report is up
    try {
        ReportUnhandledError(host_, error);
    } catch (...) {
        // Nothing more can be shown; the program ends all the same.
    }
}

void RunAsDialog::EndIfRequested() noexcept {
    if (endRequested_ && !initialising_ && dialog_ != nullptr) DestroyWindow(dialog_);
}

HWND RunAsDialog::Item(Control control) const {
    const HWND window = GetDlgItem(dialog_, DesignOf(control).id);
    if (window == nullptr) ThrowLastError("GetDlgItem");
    return window;
}

int RunAsDialog::BoxIndex(HWND window) const noexcept {
    const int id = GetDlgCtrlID(window);
    return id >= control_id::kUserBox && id <= control_id::kDomainBox && GetParent(window) == dialog_
               ? id - control_id::kUserBox
               : -1;
}

}  // namespace quenvix
