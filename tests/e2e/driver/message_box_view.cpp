/*
 * Finds a dialog-class window of another process by its caption, polls until it shows, and reads
 * or clicks it through its child windows. Only the window handle is kept, and each read walks the
 * descendants afresh. A search that fails or times out gives an empty optional, while a click that
 * cannot be made throws.
 */
#include "driver/message_box_view.h"

#include <stdexcept>

#include "driver/dialog_process.h"
#include "driver/input.h"
#include "driver/windows_of_process.h"

namespace quenvix::e2e {
namespace {

bool IsStatic(HWND window) { return ClassNameOf(window) == L"Static"; }

bool ShowsIcon(HWND window) {
    // The static's type is a number within the mask, not a flag: SS_RIGHT (2) shares a bit with
    // SS_ICON (3), so the masked value is compared whole.
    return (static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & SS_TYPEMASK) == SS_ICON;
}

}  // namespace

std::optional<MessageBoxView> MessageBoxView::Find(DWORD processId, std::wstring_view caption) {
    const HWND window = FindVisibleDialog(processId, caption);
    if (window == nullptr) return std::nullopt;
    return MessageBoxView(window);
}

std::optional<MessageBoxView> MessageBoxView::WaitFor(DWORD processId, std::chrono::milliseconds timeout,
                                                      std::wstring_view caption) {
    std::optional<MessageBoxView> view;
    WaitUntil([&] { return (view = Find(processId, caption)).has_value(); }, timeout);
    return view;
}

std::optional<MessageBoxView> MessageBoxView::WaitForInsteadOfDialog(const ChildProcess& process, bool& dialogSeen) {
    std::optional<MessageBoxView> view;
    WaitUntil([&] {
        // Once true it stays true and the search is skipped, so the caller passes false to learn
        // about this wait alone.
        dialogSeen = dialogSeen || FindVisibleDialog(process.Id(), kDialogCaption) != nullptr;
        view = Find(process.Id());
        return view.has_value() || !process.IsRunning();
    });
    return view;
}

std::wstring MessageBoxView::Text() const {
    for (const HWND child : DescendantsOf(window_)) {
        // The icon is a static too and is passed over.
        if (IsStatic(child) && !ShowsIcon(child) && IsWindowVisible(child)) {
            std::wstring text = TextOf(child);
            if (!text.empty()) return text;
        }
    }
    return {};
}

MessageIcon MessageBoxView::Icon() const {
    for (const HWND child : DescendantsOf(window_)) {
        if (!IsStatic(child) || !ShowsIcon(child) || !IsWindowVisible(child)) continue;
        // Painting may still be pending while the box is new.
        MessageIcon icon = MessageIcon::kOther;
        // The result is ignored: an icon still unrecognised after five seconds is reported as
        // kOther, while kNone means no visible icon control.
        WaitUntil(
            [&] {
                RedrawWindow(child, nullptr, nullptr, RDW_UPDATENOW);
                icon = RecogniseIcon(child);
                return icon != MessageIcon::kOther;
            },
            std::chrono::seconds(5));
        return icon;
    }
    return MessageIcon::kNone;
}

std::vector<MessageButton> MessageBoxView::Buttons() const {
    std::vector<MessageButton> buttons;
    for (const HWND child : DescendantsOf(window_)) {
        if (ClassNameOf(child) == L"Button" && IsWindowVisible(child))
            buttons.push_back({GetDlgCtrlID(child), TextOf(child)});
    }
    return buttons;
}

void MessageBoxView::ClickButton(int id) const {
    const HWND button = FindDescendantById(window_, id);
    if (button == nullptr) throw std::runtime_error("the message box has no button " + std::to_string(id));
    const InputAttachment attachment(GetWindowThreadProcessId(window_, nullptr));
    if (!WaitUntil([&] { return BringToForeground(window_); }, std::chrono::seconds(5)))
        throw std::runtime_error("the message box did not become the foreground window");
    // The click goes to a point on the screen, so the box must be in front by now.
    ClickAt(CentreOnScreen(button));
}

}  // namespace quenvix::e2e
