#include "quenvix/win32/started_process.h"

namespace quenvix {

SystemResult<std::uint32_t> StartedProcess::WaitForExit() {
    DWORD code = 0;
    if (WaitForSingleObject(process_.Get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(process_.Get(), &code))
        return SystemFailure{GetLastError()};
    return std::uint32_t{code};
}

}  // namespace quenvix
