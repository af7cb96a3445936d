#pragma once
// Quenvix's help and the synopsis that follows a command-line error. CR LF line breaks.
#include <string>

#include "quenvix/quenvix_ports.h"

namespace quenvix {

std::u16string QuenvixHelpText(HelpLayout layout = HelpLayout::Columns);
std::u16string QuenvixSynopsis();

}  // namespace quenvix
