#pragma once
// The run-as start itself: CreateProcessWithLogonW, and waiting for what it started.
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32LogonStarter final : public LogonStarter {
public:
    SystemResult<std::unique_ptr<StartedProgram>> Start(const LogonStart& start, SecretText& commandLine) override;
};

}  // namespace quenvix
