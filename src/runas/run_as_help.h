#pragma once
// Quenvix's help and the synopsis that follows a command-line error. CR LF line breaks.
#include <string>

namespace quenvix {

std::u16string RunAsHelpText();
std::u16string RunAsSynopsis();

}  // namespace quenvix
