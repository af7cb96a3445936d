#pragma once
// Starts processes with CreateProcessW; the run-as tool by the full path it finds itself.
#include "launch/process_starter.h"

namespace quenvix {

// The longest command line CreateProcessW takes, without its terminating NUL.
inline constexpr std::size_t kMaxCommandLineUnits = 32766;

class Win32ProcessStarter final : public ProcessStarter {
public:
    void Start(StartTarget target, SecretText& commandLine, ShowMode mode) override;
    bool QuenvixReadsPasswordFromInput() override;
    void StartWithInput(StartTarget target, SecretText& commandLine, ShowMode mode, const SecretBytes& input) override;

private:
    void StartProcess(StartTarget target, SecretText& commandLine, ShowMode mode, const SecretBytes* input);
};

}  // namespace quenvix
