#pragma once
// Quenvix from its argv to its exit code: parse, show the help or the error, find the
// program, ask for the password when it is missing, log on and start, and wait on /wait.
#include <cstdint>
#include <vector>

#include "common/secret_buffer.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

inline constexpr std::uint32_t kExitStarted = 0;
inline constexpr std::uint32_t kExitUsageError = 1;
inline constexpr std::uint32_t kExitStartFailed = 2;

// `arguments` is Quenvix's argv; it is wiped as soon as it has been parsed. With /elevate
// the program started as the user is Quenvix again, in its elevation stage (see
// elevation_stage.h), which then asks for elevation. Returns
// kExitStarted, or with /wait the program's exit code; kExitUsageError for a command-line
// error; kExitStartFailed when nothing could be started.
std::uint32_t RunQuenvix(std::vector<SecretText>& arguments, QuenvixPorts ports);

}  // namespace quenvix
