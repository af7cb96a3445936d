#pragma once
// Where the dialog looks for Quenvix.exe: beside itself first. Never in the current
// folder: an executable planted there must not be run with the user's password on its
// command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {

inline constexpr std::wstring_view kQuenvixFileName = L"Quenvix.exe";

// The running executable's folder, then SystemSearchFolders(), in that order.
std::vector<std::wstring> QuenvixSearchFolders();

// The full path of Quenvix.exe, or nothing when none of the search folders holds it.
std::optional<std::wstring> FindQuenvix();

}  // namespace quenvix
