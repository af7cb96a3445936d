#pragma once
// QuenvixW.exe with its run-as dialog on the screen, driven from outside like a user:
// real keystrokes and clicks, state read back from the controls.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/win32/windows_headers.h"
#include "driver/child_process.h"
#include "driver/input.h"
#include "driver/polling.h"

namespace quenvix::e2e {

inline constexpr wchar_t kDialogCaption[] = L"別のユーザーとして実行";

class DialogProcess {
public:
    // Starts the program and waits until its dialog is visible and idle; throws
    // std::runtime_error (ending the program) when no dialog appears in time.
    static DialogProcess Start(const StartOptions& options);

    DialogProcess(DialogProcess&&) noexcept = default;
    DialogProcess& operator=(DialogProcess&&) noexcept = default;
    ~DialogProcess() = default;  // the ChildProcess ends the program if it still runs

    const ChildProcess& Process() const noexcept { return process_; }
    HWND Window() const noexcept { return dialog_; }

    // The control with `id` (see control_ids.h); throws when the dialog has none.
    HWND Control(int id) const;
    std::wstring Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    // Control id of the window that has the dialog thread's focus, 0 when none.
    int FocusedId() const;
    // Rectangle of a control in the dialog's client coordinates.
    RECT ClientRectOf(int id) const;
    SIZE ClientSize() const;
    // The edit control's selection as (start, end).
    std::pair<int, int> Selection(int id) const;
    wchar_t PasswordChar(int id) const;

    // Real input to the dialog, which is made the foreground window first.
    void Press(WORD key, std::initializer_list<WORD> modifiers = {});
    void Type(std::wstring_view text);
    void Click(int id);
    // Clicks `offset` pixels right of the control's left edge, at its vertical centre.
    void ClickAtOffset(int id, int offset);
    // Rests the pointer on the control's centre.
    void Hover(int id);

    // Waits until the focus is on control `id`.
    bool WaitForFocus(int id, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until the dialog has handled every message sent or posted before this call.
    void Sync() const;
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = kDefaultTimeout) const {
        return process_.WaitForExit(timeout);
    }

private:
    DialogProcess(ChildProcess process, HWND dialog);
    void Activate();

    ChildProcess process_;
    HWND dialog_;
    DWORD threadId_;
    std::unique_ptr<InputAttachment> attachment_;
};

}  // namespace quenvix::e2e
