#pragma once
// Quenvix's help and the synopsis that follows a command-line error. CR LF line breaks.
#include <string>

namespace quenvix {

std::u16string QuenvixHelpText();
std::u16string QuenvixSynopsis();

}  // namespace quenvix
