#pragma once
// Starts processes with CreateProcessW; Quenvix by the full path it finds itself.
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class Win32ProcessStarter final : public ProcessStarter {
public:
    StartResult Start(StartTarget target, SecretText& commandLine, ShowMode mode) override;
    bool QuenvixReadsPasswordFromInput() override;
    StartResult StartWithInput(StartTarget target, SecretText& commandLine, ShowMode mode,
                               const SecretBytes& input) override;

private:
    StartResult StartProcess(StartTarget target, SecretText& commandLine, ShowMode mode, const SecretBytes* input);
};

}  // namespace quenvix
