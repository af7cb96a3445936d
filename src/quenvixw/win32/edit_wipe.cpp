#include "quenvixw/win32/edit_wipe.h"

#include <new>
#include <string>

namespace quenvix {

namespace {

void ReplaceAll(HWND edit, const std::wstring& text, BOOL canUndo) noexcept {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void WipeEditText(HWND edit) noexcept {
    if (edit == nullptr) return;
    const int length = GetWindowTextLengthW(edit);
    if (length > 0) {
        try {
            // Same length: the control needs no larger buffer, so it writes over the text
            // where it is. Without undo it copies nothing of what it replaces.
            ReplaceAll(edit, std::wstring(static_cast<std::size_t>(length), L'*'), FALSE);
            // With undo it copies the replaced filler into its undo buffer, over the
            // characters earlier edits left there.
            ReplaceAll(edit, std::wstring(static_cast<std::size_t>(length), L'#'), TRUE);
        } catch (const std::bad_alloc&) {
            // No filler: the text is still emptied below.
        }
    }
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    SetWindowTextW(edit, L"");
}

}  // namespace quenvix
