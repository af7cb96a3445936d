#pragma once
// Emptying an edit control that held a secret. WM_SETTEXT with "" only shortens the text:
// the characters stay in the control's buffer, and deleted ones in its undo buffer.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Overwrites the text in place with a filler of the same length (which the control writes
// into the buffer it already has, keeping no copy of what it replaces), then overwrites
// the start of the undo buffer with filler for as many characters, empties the undo
// buffer and the text. What the control copied elsewhere before (a buffer it outgrew, the
// undo text beyond the text's length) is out of reach.
void WipeEditText(HWND edit) noexcept;

}  // namespace quenvix
