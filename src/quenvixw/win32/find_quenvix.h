#pragma once
// Where the dialog looks for Quenvix.exe: beside itself first, then the system folders and
// PATH. Never in the current folder: an executable planted there must not be run with the
// user's password on its command line.
#include <optional>
#include <string>

namespace quenvix {

// The full path of Quenvix.exe, or nothing when none of the search folders holds it.
std::optional<std::wstring> FindQuenvix();

}  // namespace quenvix
