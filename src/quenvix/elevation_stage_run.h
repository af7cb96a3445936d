#pragma once
// The second Quenvix of /elevate, running as the user the first logged on as: reads the
// program, folder and arguments the first handed over, asks Windows for elevation, and
// on /wait waits for the elevated program. It runs hidden, so it reports its own failures.
#include <cstdint>
#include <vector>

#include "common/secret_buffer.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

struct ElevationStagePorts {
    Elevator& elevator;
    ProgramFinder& finder;  // whether the program is there; the system folder, for a batch file's cmd.exe
    Reporter& reporter;
    SystemErrorTexts& systemTexts;
};

// `arguments` is the tool's argv, the stage's switch second; it is wiped once read. Returns
// kExitStarted, or with /wait the program's exit code; kExitUsageError for values the first
// stage would not have written; kExitStartFailed when nothing was started, the elevation
// declined included.
std::uint32_t RunElevationStage(std::vector<SecretText>& arguments, ElevationStagePorts ports);

}  // namespace quenvix
