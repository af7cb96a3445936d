#include "quenvixw/win32/message_pump_wait.h"

#include <optional>

namespace quenvix {

namespace {

// Input meant for the disabled dialog: a key or a click that would otherwise be queued up
// and acted on once the wait is over.
bool IsUserInput(UINT message) noexcept {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

void WaitPumpingMessages(HANDLE object) noexcept {
    std::optional<WPARAM> quit;
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &object, FALSE, INFINITE, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) break;
        if (woken != WAIT_OBJECT_0 + 1) {
            // The wait itself failed: wait without the messages rather than not at all.
            WaitForSingleObject(object, INFINITE);
            break;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = message.wParam;
                continue;
            }
            if (IsUserInput(message.message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (quit) PostQuitMessage(static_cast<int>(*quit));
}

}  // namespace quenvix
