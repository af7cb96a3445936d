#pragma once
// Where the run-as tool is looked for: beside the running executable, then the system
// folders and PATH. Never in the current folder: an executable planted there must not be
// run with the user's password on its command line.
#include <optional>
#include <string>

namespace quenvix {

// The full path of Quenvix.exe, or nothing when none of the search folders holds it.
std::optional<std::wstring> FindQuenvixTool();

}  // namespace quenvix
