#pragma once
// Waiting on the user-interface thread without freezing the dialog: its messages are
// handled meanwhile, so that it stays painted, while the user's input is dropped.
#include "common/win32/windows_headers.h"

namespace quenvix {

// Returns once `object` is signalled. A WM_QUIT met meanwhile is posted again afterwards.
void WaitPumpingMessages(HANDLE object) noexcept;

}  // namespace quenvix
