#pragma once
// The elevated start on Windows: ShellExecuteExW with the verb "runas", which shows the
// consent prompt for the account this process runs as. shell32 and ole32 are loaded from
// the system folder when the start is made, so a Quenvix that never elevates never maps
// them.
#include "common/win32/system_library.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32Elevator final : public Elevator {
public:
    SystemResult<std::unique_ptr<StartedProgram>> StartElevated(const ElevatedStart& start) override;

private:
    // Kept until this object ends: the shell may still run code of its own after the call.
    UniqueModule shell_;
};

}  // namespace quenvix
