#include "quenvix/win32/started_process.h"

namespace quenvix {

WaitResult StartedProcess::WaitForExit() {
    WaitResult result;
    DWORD code = 0;
    if (WaitForSingleObject(process_.Get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(process_.Get(), &code)) {
        result.systemCode = GetLastError();
        return result;
    }
    result.ended = true;
    result.exitCode = code;
    return result;
}

}  // namespace quenvix
