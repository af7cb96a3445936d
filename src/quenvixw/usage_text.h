#pragma once
// The message shown when the command line names no program.
#include <string>
#include <string_view>

namespace quenvix {

// Ten lines joined by CR LF, without a line break after the last.
std::u16string UsageText(std::u16string_view executableName);

}  // namespace quenvix
