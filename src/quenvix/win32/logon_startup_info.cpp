#include "quenvix/win32/logon_startup_info.h"

namespace quenvix {

STARTUPINFOW LogonStartupInfo(bool hidden) noexcept {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (hidden) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    return startup;
}

}  // namespace quenvix
