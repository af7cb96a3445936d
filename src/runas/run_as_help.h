#pragma once
// Quenvix's help and the synopsis that follows a command-line error. CR LF line breaks.
#include <string>

#include "runas/run_as_ports.h"

namespace quenvix {

std::u16string RunAsHelpText(HelpLayout layout = HelpLayout::Columns);
std::u16string RunAsSynopsis();

}  // namespace quenvix
