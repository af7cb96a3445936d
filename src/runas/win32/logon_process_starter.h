#pragma once
// The run-as start itself: CreateProcessWithLogonW, and waiting for what it started.
#include "runas/run_as_ports.h"

namespace quenvix {

class LogonProcessStarter final : public LogonStarter {
public:
    LogonStartResult Start(const LogonStart& start, SecretText& commandLine) override;
};

}  // namespace quenvix
