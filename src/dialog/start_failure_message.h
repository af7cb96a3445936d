#pragma once
// What the user is told when OK could not start its process. It names the program or the
// tool and the system's reason, never the tool's command line, which may hold a password.
#include <string>

#include "launch/process_starter.h"

namespace quenvix {

std::u16string StartFailureMessage(StartTarget target, const StartFailure& failure);

}  // namespace quenvix
