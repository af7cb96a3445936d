#pragma once
// What the user is told when OK could not start its process. It names the program or
// Quenvix and the reason, never Quenvix's command line, which may hold a password.
#include <cstdint>
#include <string>
#include <string_view>

#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

// `program` as the request gave it, named only for StartTarget::Program; `reason` the
// system's text for the failure, or CommandLineTooLongReason().
std::u16string StartFailureText(StartTarget target, std::u16string_view program, std::u16string_view reason);

// The reason for a start that failed with `systemCode`, from the system's `systemText`:
// its insert for the file names the program (or Quenvix), and a Quenvix that was not found
// is told where it belongs.
std::u16string StartFailureReason(StartTarget target, std::u16string_view program, std::uint32_t systemCode,
                                  std::u16string_view systemText);

// The reason given when a direct start found `fileName`, a name without a folder, in none
// of the folders it searches; the system's own text would not say where it looked.
std::u16string DirectStartNotFoundReason(std::u16string_view fileName);

// The reason given for a command line longer than kMaxProcessCommandLine. The system's
// own text for that case speaks of a file name, which would mislead.
std::u16string CommandLineTooLongReason();

}  // namespace quenvix
