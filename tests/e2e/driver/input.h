#pragma once
// Real input through SendInput: it goes to the foreground window's focus, as a user's
// keystrokes and clicks would.
#include <initializer_list>
#include <string_view>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

// Joins this thread's input state to a window's thread, so that this process may make
// that window the foreground window and move its focus; detaches when it goes.
class InputAttachment {
public:
    explicit InputAttachment(DWORD windowThreadId);
    InputAttachment(const InputAttachment&) = delete;
    InputAttachment& operator=(const InputAttachment&) = delete;
    ~InputAttachment();

private:
    DWORD ownThreadId_;
    DWORD windowThreadId_;
    bool attached_;
};

// Makes `window` the active foreground window; the caller must be attached to its thread.
// Returns whether it became the foreground window.
bool BringToForeground(HWND window);

// Presses and releases `key` while `modifiers` (VK_SHIFT, VK_MENU, ...) are held.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// Types every UTF-16 unit of `text` as a Unicode keystroke.
void TypeText(std::wstring_view text);
// Moves the pointer to `screenPoint` and clicks the left button there.
void ClickAt(POINT screenPoint);
// Moves the pointer to `screenPoint`, pressing nothing.
void MovePointerTo(POINT screenPoint);

}  // namespace quenvix::e2e
