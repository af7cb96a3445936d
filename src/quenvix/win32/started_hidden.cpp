#include "quenvix/win32/started_hidden.h"

#include "common/win32/windows_headers.h"

namespace quenvix {

bool WasStartedHidden() noexcept {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && startup.wShowWindow == SW_HIDE;
}

}  // namespace quenvix
