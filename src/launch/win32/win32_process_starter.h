#pragma once
// Starts processes with CreateProcessW; Quenvix by the full path it finds itself.
#include "dialog/run_as_form_ports.h"

namespace quenvix {

class Win32ProcessStarter final : public ProcessStarter {
public:
    StartResult Start(StartTarget target, SecretText& commandLine, ShowMode mode) override;
};

}  // namespace quenvix
