#pragma once
// A program this tool started, owned by its process handle, to wait for.
#include "common/win32/unique_handle.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class StartedProcess final : public StartedProgram {
public:
    // Takes `process` over; it is closed with this object.
    explicit StartedProcess(HANDLE process) noexcept : process_(process) {}
    SystemResult<std::uint32_t> WaitForExit() override;

private:
    UniqueHandle process_;
};

}  // namespace quenvix
