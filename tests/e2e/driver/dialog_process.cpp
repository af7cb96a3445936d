#include "driver/dialog_process.h"

#include <stdexcept>
#include <string>

#include "driver/message_box_view.h"
#include "driver/text_for_messages.h"
#include "driver/windows_of_process.h"

namespace quenvix::e2e {
namespace {

constexpr UINT kMessageTimeoutMs = 5000;

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result))
        throw std::runtime_error("the dialog did not answer message " + std::to_string(message));
    return static_cast<LRESULT>(result);
}

}  // namespace

DialogProcess DialogProcess::Start(const StartOptions& options) {
    ChildProcess process = ChildProcess::Start(options);
    HWND dialog = nullptr;
    std::optional<MessageBoxView> messageBox;
    WaitUntil([&] {
        dialog = FindVisibleDialog(process.Id(), kDialogCaption);
        if (dialog == nullptr) messageBox = MessageBoxView::Find(process.Id());
        return dialog != nullptr || messageBox.has_value() || !process.IsRunning();
    });
    if (dialog == nullptr) {
        if (messageBox) throw std::runtime_error("a message box instead of the dialog: " + Narrow(messageBox->Text()));
        if (!process.IsRunning()) throw std::runtime_error("QuenvixW.exe ended without showing the dialog");
        throw std::runtime_error("no dialog appeared within the time limit");
    }
    if (WaitForInputIdle(process.Handle(), static_cast<DWORD>(kDefaultTimeout.count() * 1000)) != 0)
        throw std::runtime_error("the dialog did not become idle");
    return DialogProcess(std::move(process), dialog);
}

DialogProcess::DialogProcess(ChildProcess process, HWND dialog)
    : process_(std::move(process)), dialog_(dialog), threadId_(GetWindowThreadProcessId(dialog, nullptr)) {}

HWND DialogProcess::Control(int id) const {
    const HWND control = FindDescendantById(dialog_, id);
    if (control == nullptr) throw std::runtime_error("the dialog has no control " + std::to_string(id));
    return control;
}

std::wstring DialogProcess::Text(int id) const { return TextOf(Control(id)); }

bool DialogProcess::IsChecked(int id) const { return SendTo(Control(id), BM_GETCHECK) == BST_CHECKED; }

bool DialogProcess::IsEnabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }

int DialogProcess::FocusedId() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(threadId_, &info) || info.hwndFocus == nullptr) return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

RECT DialogProcess::ClientRectOf(int id) const { return RectIn(Control(id), dialog_); }

SIZE DialogProcess::ClientSize() const {
    RECT rect{};
    GetClientRect(dialog_, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::pair<int, int> DialogProcess::Selection(int id) const {
    // Without pointers (which would not cross the process boundary) EM_GETSEL packs both
    // positions into its result.
    const auto packed = static_cast<DWORD>(SendTo(Control(id), EM_GETSEL));
    return {LOWORD(packed), HIWORD(packed)};
}

wchar_t DialogProcess::PasswordChar(int id) const {
    return static_cast<wchar_t>(SendTo(Control(id), EM_GETPASSWORDCHAR));
}

void DialogProcess::Activate() {
    if (!attachment_) attachment_ = std::make_unique<InputAttachment>(threadId_);
    if (GetForegroundWindow() != dialog_ &&
        !WaitUntil([&] { return BringToForeground(dialog_); }, std::chrono::seconds(5)))
        throw std::runtime_error("the dialog did not become the foreground window");
}

void DialogProcess::Press(WORD key, std::initializer_list<WORD> modifiers) {
    Activate();
    PressKey(key, modifiers);
}

void DialogProcess::Type(std::wstring_view text) {
    Activate();
    TypeText(text);
}

void DialogProcess::Click(int id) {
    const HWND control = Control(id);
    Activate();
    ClickAt(CentreOnScreen(control));
}

void DialogProcess::ClickAtOffset(int id, int offset) {
    const HWND control = Control(id);
    Activate();
    RECT rect{};
    GetWindowRect(control, &rect);
    ClickAt({rect.left + offset, (rect.top + rect.bottom) / 2});
}

void DialogProcess::Hover(int id) {
    const HWND control = Control(id);
    Activate();
    MovePointerTo(CentreOnScreen(control));
}

bool DialogProcess::WaitForFocus(int id, std::chrono::milliseconds timeout) const {
    return WaitUntil([&] { return FocusedId() == id; }, timeout);
}

void DialogProcess::Sync() const { SendTo(dialog_, WM_NULL); }

}  // namespace quenvix::e2e
