#pragma once
// A message box of another process: its text, icon and buttons, and a real click on one.
#include <optional>
#include <string>
#include <vector>

#include "common/win32/windows_headers.h"
#include "driver/child_process.h"
#include "driver/icon_recognition.h"
#include "driver/polling.h"

namespace quenvix::e2e {

inline constexpr wchar_t kMessageBoxCaption[] = L"QuenvixW";

struct MessageButton {
    int id;
    std::wstring text;
};

class MessageBoxView {
public:
    // The visible message box of process `processId` (class #32770, caption QuenvixW
    // unless told otherwise).
    static std::optional<MessageBoxView> Find(DWORD processId, std::wstring_view caption = kMessageBoxCaption);
    static std::optional<MessageBoxView> WaitFor(DWORD processId, std::chrono::milliseconds timeout = kDefaultTimeout,
                                                 std::wstring_view caption = kMessageBoxCaption);

    HWND Window() const noexcept { return window_; }
    std::wstring Text() const;
    MessageIcon Icon() const;
    // The buttons that are shown, in creation order.
    std::vector<MessageButton> Buttons() const;
    // Makes the box the foreground window and clicks the button with `id`.
    void ClickButton(int id) const;

    // Waits for the process's message box or its end, noting in `dialogSeen` whether the
    // run-as dialog showed meanwhile.
    static std::optional<MessageBoxView> WaitForInsteadOfDialog(const ChildProcess& process, bool& dialogSeen);

private:
    explicit MessageBoxView(HWND window) noexcept : window_(window) {}
    HWND window_;
};

}  // namespace quenvix::e2e
